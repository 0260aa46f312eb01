// Client records are built on the frame.
