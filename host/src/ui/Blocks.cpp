// The common block classes: every accessor reads and writes the block's properties, so typed
// accessors and property lists always agree.
#include "NXOpen/BlockStyler/BlockDialog.hxx"
#include "NXOpen/BlockStyler/CompositeBlock.hxx"
#include "NXOpen/BlockStyler/FolderSelection.hxx"
#include "NXOpen/BlockStyler/StringBlock.hxx"
#include "NXOpen/BlockStyler/UIBlock.hxx"
#include "NXOpen/NXException.hxx"
#include "core/Tags.hxx"
#include "core/TextLists.hxx"
#include "ui/BlockState.hxx"
#include "ui/blocks/EnumerationValue.hxx"

namespace NXOpen::BlockStyler {

using nxhost::toNXStrings;
using nxhost::toTexts;

// The block owns its state, and every accessor below reads or writes that state by property name.
UIBlock::UIBlock(std::unique_ptr<nxhost::BlockState> state) : state_(std::move(state)) {}
UIBlock::~UIBlock() = default;

NXString UIBlock::Name() const { return NXString(state_->id()); }
NXString UIBlock::Type() const { return NXString(state_->type()); }
// Label, Show and Enable use get<T>, which throws an NXException when the property is missing or
// was declared with another type.
NXString UIBlock::Label() const { return NXString(state_->get<std::string>("Label")); }
void UIBlock::SetLabel(const NXString& label) { state_->set("Label", label.str()); }
bool UIBlock::Show() const { return state_->get<bool>("Show"); }
void UIBlock::SetShow(bool show) { state_->set("Show", show); }
bool UIBlock::Enable() const { return state_->get<bool>("Enable"); }
void UIBlock::SetEnable(bool enable) { state_->set("Enable", enable); }
// Each call allocates a new list over this block's state.
PropertyList* UIBlock::GetProperties() { return new PropertyList(*state_); }
void UIBlock::Focus() {
    // Focus does nothing on a block that has no dialog.
    if (BlockDialog* dialog = state_->dialog()) dialog->SetFocusedBlock(this);
}

// Search is depth-first by name, and a member is checked before its own members, so when names
// repeat, the first match in layout order wins.
UIBlock* CompositeBlock::FindBlock(const NXString& blockId) const {
    for (const auto& member : members_) {
        if (member->Name() == blockId) return member.get();
        if (auto* composite = dynamic_cast<CompositeBlock*>(member.get()))
            if (UIBlock* found = composite->FindBlock(blockId)) return found;
    }
    return nullptr;
}

// Returns pointers to direct members only; nested members are reached through FindBlock or by
// recursing.
std::vector<UIBlock*> CompositeBlock::GetBlocks() const {
    std::vector<UIBlock*> blocks;
    for (const auto& member : members_) blocks.push_back(member.get());
    return blocks;
}

void CompositeBlock::AddMember(std::unique_ptr<UIBlock> member) { members_.push_back(std::move(member)); }

// A plain composite counts every member as shown, so it never makes userReachableBlock reject a
// block.
bool CompositeBlock::ShowsMember(const UIBlock&) const { return true; }

NXString StringBlock::Value() const { return NXString(State().get<std::string>("Value")); }
void StringBlock::SetValue(const NXString& value) { State().set("Value", value.str()); }
std::vector<NXString> StringBlock::GetListItems() const {
    return toNXStrings(State().get<std::vector<std::string>>("ListItems"));
}
void StringBlock::SetListItems(const std::vector<NXString>& items) { State().set("ListItems", toTexts(items)); }

NXString FolderSelection::Path() const { return NXString(State().get<std::string>("Path")); }
void FolderSelection::SetPath(const NXString& path) { State().set("Path", path.str()); }

namespace {
// A string field's "WideValue" is the host's wide-text view of its "Value": with all text UTF-8
// here, the same text.
std::string textPropertyName(const nxhost::BlockState& block, const NXString& name) {
    // Only String blocks map WideValue to Value; for any other type the name is used as given.
    if (name.str() == "WideValue" && block.type() == "String") return "Value";
    return name.str();
}
}  // namespace

NXString PropertyList::GetString(const NXString& name) const {
    return NXString(block_.get<std::string>(textPropertyName(block_, name)));
}
void PropertyList::SetString(const NXString& name, const NXString& value) {
    block_.set(textPropertyName(block_, name), value.str());
}
bool PropertyList::GetLogical(const NXString& name) const { return block_.get<bool>(name.str()); }
void PropertyList::SetLogical(const NXString& name, bool value) { block_.set(name.str(), value); }
int PropertyList::GetInteger(const NXString& name) const { return block_.get<int>(name.str()); }
void PropertyList::SetInteger(const NXString& name, int value) { block_.set(name.str(), value); }
double PropertyList::GetDouble(const NXString& name) const { return block_.get<double>(name.str()); }
void PropertyList::SetDouble(const NXString& name, double value) { block_.set(name.str(), value); }
std::vector<int> PropertyList::GetIntegerVector(const NXString& name) const { return block_.get<nxhost::IntegerList>(name.str()); }
void PropertyList::SetIntegerVector(const NXString& name, const std::vector<int>& values) { block_.set(name.str(), values); }
std::vector<NXString> PropertyList::GetStrings(const NXString& name) const {
    return toNXStrings(block_.get<std::vector<std::string>>(name.str()));
}
void PropertyList::SetStrings(const NXString& name, const std::vector<NXString>& values) {
    block_.set(name.str(), toTexts(values));
}
std::vector<TaggedObject*> PropertyList::GetTaggedObjectVector(const NXString& name) const {
    std::vector<TaggedObject*> objects;
    // Tags whose object no longer exists are skipped, so the result can be shorter than the stored
    // list.
    for (tag_t tag : block_.get<nxhost::ObjectList>(name.str()))
        if (TaggedObject* object = nxhost::findTag(tag)) objects.push_back(object);
    return objects;
}
void PropertyList::SetTaggedObjectVector(const NXString& name, const std::vector<TaggedObject*>& objects) {
    nxhost::ObjectList tags;
    for (TaggedObject* object : objects) {
        // Every object is checked before anything is stored, so a null anywhere leaves the
        // property unchanged.
        if (object == nullptr) throw NXException(nxhost::kPropertyError, "Property " + name.str() + " cannot hold a null object");
        tags.push_back(object->Tag());
    }
    block_.set(name.str(), tags);
}
Point3d PropertyList::GetPoint(const NXString& name) const {
    // Points and vectors are both stored as Triple, so GetVector also reads a point property, and
    // GetPoint reads a vector property.
    const nxhost::Triple& value = block_.get<nxhost::Triple>(name.str());
    return Point3d(value[0], value[1], value[2]);
}
void PropertyList::SetPoint(const NXString& name, const Point3d& point) {
    block_.set(name.str(), nxhost::Triple{point.X, point.Y, point.Z});
}
Vector3d PropertyList::GetVector(const NXString& name) const {
    const nxhost::Triple& value = block_.get<nxhost::Triple>(name.str());
    return Vector3d(value[0], value[1], value[2]);
}
void PropertyList::SetVector(const NXString& name, const Vector3d& vector) {
    block_.set(name.str(), nxhost::Triple{vector.X, vector.Y, vector.Z});
}
int PropertyList::GetEnum(const NXString& name) const { return block_.get<int>(name.str()); }
// Writes go through setEnumValue, while GetEnum reads the stored int directly.
void PropertyList::SetEnum(const NXString& name, int value) { nxhost::setEnumValue(block_, name.str(), value); }
NXString PropertyList::GetEnumAsString(const NXString& name) const {
    return NXString(nxhost::enumValueText(block_, name.str()));
}

}  // namespace NXOpen::BlockStyler
