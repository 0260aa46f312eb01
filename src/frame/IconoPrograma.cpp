#include "frame/IconoPrograma.h"

namespace frame {

// A paw in the headers' dark blue with a red cross on its pad, in a white disc.
const char* const kIconoPrograma[] = {"32 32 4 1",
                                      "  c None",
                                      "w c #FFFFFF",
                                      "b c #0000C0",
                                      "r c #E00000",
                                      "                                ",
                                      "           bbbbbbbbbb           ",
                                      "        bbbbwwwwwwwwbbbb        ",
                                      "       bbbwwwwwwwwwwwwbbb       ",
                                      "      bbwwwwwwwwwwwwwwwwbb      ",
                                      "     bbwwwwwwwwwwwwwwwwwwbb     ",
                                      "    bbwwwwwbbbbwwbbbbwwwwwbb    ",
                                      "   bbwwwwwwbbbbwwbbbbwwwwwwbb   ",
                                      "  bbwwwwwwwbbbbwwbbbbwwwwwwwbb  ",
                                      "  bbwwwwwwwbbbbwwbbbbwwwwwwwbb  ",
                                      "  bwwwwwbwwbbbbwwbbbbwwbwwwwwb  ",
                                      " bbwwwwbbbwbbbbwwbbbbwbbbwwwwbb ",
                                      " bwwwwbbbbbwbbwwwwbbwbbbbbwwwwb ",
                                      " bwwwwbbbbbwwwwwwwwwwbbbbbwwwwb ",
                                      " bwwwwbbbbbwwwwwwwwwwbbbbbwwwwb ",
                                      " bwwwwwbbbbwwwwwwwwwwbbbbwwwwwb ",
                                      " bwwwwwwbbwwwbbbbbbwwwbbwwwwwwb ",
                                      " bwwwwwwwwwwbbbbbbbbwwwwwwwwwwb ",
                                      " bwwwwwwwwwbbbbrrbbbbwwwwwwwwwb ",
                                      " bwwwwwwwwbbbbbrrbbbbbwwwwwwwwb ",
                                      " bbwwwwwwwbbbrrrrrrbbbwwwwwwwbb ",
                                      "  bwwwwwwwbbbrrrrrrbbbwwwwwwwb  ",
                                      "  bbwwwwwwbbbbbrrbbbbbwwwwwwbb  ",
                                      "  bbwwwwwwwbbbbrrbbbbwwwwwwwbb  ",
                                      "   bbwwwwwwwbbbbbbbbwwwwwwwbb   ",
                                      "    bbwwwwwwwbbbbbbwwwwwwwbb    ",
                                      "     bbwwwwwwwwwwwwwwwwwwbb     ",
                                      "      bbwwwwwwwwwwwwwwwwbb      ",
                                      "       bbbwwwwwwwwwwwwbbb       ",
                                      "        bbbbwwwwwwwwbbbb        ",
                                      "           bbbbbbbbbb           ",
                                      "                                "};

}  // namespace frame
