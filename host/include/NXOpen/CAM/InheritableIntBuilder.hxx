// One whole-number setting of an operation builder; the builder writes it on commit.
#pragma once

namespace NXOpen {
namespace CAM {

class InheritableIntBuilder {
public:
    int Value() const { return value_; }
    // Any whole number is taken as it is; the operation checks nothing.
    void SetValue(int value) { value_ = value; }

    // Host side: made by the builder that owns it, holding the operation's value.
    explicit InheritableIntBuilder(int value) : value_(value) {}
    InheritableIntBuilder(const InheritableIntBuilder&) = delete;
    InheritableIntBuilder& operator=(const InheritableIntBuilder&) = delete;

private:
    int value_;
};

}  // namespace CAM
}  // namespace NXOpen
