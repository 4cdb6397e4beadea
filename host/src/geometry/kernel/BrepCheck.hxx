// A check of BREP text before the kernel reads it. The kernel's reader trusts its input: a word
// where it expects a number, or a representation list without its end, makes it loop forever; a
// missing basis curve or surface, an index past a table or a sub-shape of the wrong kind makes it
// dereference what is not there; a count makes it allocate that much. So the text is walked once
// by the same grammar the kernel reads, and refused unless every number is a number, every count
// fits in the text that is left, every index names an entry that exists, and the text ends where
// the shape does.
#pragma once

#include <string>

namespace nxhost {

// Throws std::runtime_error saying what is wrong and on which line.
void checkBrepText(const std::string& text);

}  // namespace nxhost
