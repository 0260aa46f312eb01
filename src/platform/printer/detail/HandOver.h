#pragma once
// Handing a finished document to the print service through its own client library, so
// that its answer (the job taken, or refused and why) reaches the program.

#include <QString>

#include <functional>

class QIODevice;

namespace printer::detail {

// Sends the PDF document read from `pdf` (from its current position to its end) as one
// job titled `title` to the print service's queue `queue`, on the paper named `media`
// (the queue's name for the paper it was drawn on). Returns once the service has
// taken the whole document: a job it holds (a stopped printer, no paper) is printed by
// the service later. Throws PrinterError(Refused), with the service's reason, when the
// service cannot be reached, refuses the job or the document, or goes away before it
// answers; a job already created is cancelled then.
void HandOver(const QString& queue, const QString& title, const QString& media, QIODevice& pdf);

// Whether the print service can be reached at all (its server accepts a connection).
bool PrintServiceAnswers();

// The moments of a hand-over, for tests that make the print service fail at one of them.
enum class HandOverStep {
    Rendered,       // the document is drawn; no job yet
    JobCreated,     // the service has created the job; no page of the document sent
    FirstPartSent,  // the first part of the document is sent; not the rest nor its end
};
// Runs `hook` at every step of every hand-over from now on; an empty hook removes it.
void SetHandOverHook(std::function<void(HandOverStep)> hook);
// Runs the hook, if any, for that step.
void ReachHandOverStep(HandOverStep step);

}  // namespace printer::detail
