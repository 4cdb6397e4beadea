// While one lives, the kernel's default messenger prints nothing: the font code reports missing
// glyphs and fonts on its own (with terminal colour codes), where the host answers with its own
// refusals instead.
#pragma once

#include <Message.hxx>
#include <Message_Messenger.hxx>

namespace nxhost {

class KernelMessagesMuted {
public:
    KernelMessagesMuted() : printers_(Message::DefaultMessenger()->Printers()) {
        Message::DefaultMessenger()->ChangePrinters().Clear();
    }
    ~KernelMessagesMuted() { Message::DefaultMessenger()->ChangePrinters() = printers_; }
    KernelMessagesMuted(const KernelMessagesMuted&) = delete;
    KernelMessagesMuted& operator=(const KernelMessagesMuted&) = delete;

private:
    Message_SequenceOfPrinters printers_;
};

}  // namespace nxhost
