// Moving a body into a component's part by a WAVE link, shared by split product and add to
// component: the copy keeps the body's place in the displayed assembly, a failed link or update
// stops before the source is touched, and the work part comes back on every way out.
#pragma once

#include "uf/uf_defs.h"

namespace zentrik {

// Makes the remembered part the work part again when it dies, however the code leaves.
class WorkPartRestore {
public:
    explicit WorkPartRestore(tag_t remembered) : remembered_(remembered) {}
    ~WorkPartRestore();
    WorkPartRestore(const WorkPartRestore&) = delete;
    WorkPartRestore& operator=(const WorkPartRestore&) = delete;

private:
    tag_t remembered_;
};

struct BodyTransfer {
    tag_t selected = NULL_TAG;         // the body as selected: a body, or a body occurrence of a component
    tag_t targetPart = NULL_TAG;       // the part that receives the copy
    tag_t targetComponent = NULL_TAG;  // its component in the displayed assembly
    bool associate = false;            // keep the link
    bool deleteSource = true;          // delete the source body once it is copied
};

// The procedural status of the last call recorded (0 when all went well); 1 after a message when
// the link or an update failed, in which case nothing was unlinked or deleted.
int transferBody(const BodyTransfer& transfer);

}  // namespace zentrik
