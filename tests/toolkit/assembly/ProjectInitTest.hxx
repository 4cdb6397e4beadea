// Presses the project wizard's button with a metric work part open and a fresh project folder, and
// reads back what the finish left: files, parts, components, attributes.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "../entry/ToolkitTest.hxx"
#include "nxhost/HostSession.hxx"

namespace NXOpen {
class BasePart;
}

namespace zentrik::testing {

constexpr const char* kProjectInitButton = "ZENTRIK_PROJECTINIT_BTN";
constexpr const char* kMouldTemplate = "Zentrik注塑模模板";
constexpr const char* kPieceTemplate = "Zentrik单零件模板";
constexpr const char* kDrawingTemplate = "Zentrik-A0-图模板";
constexpr const char* kNumberFirstRule = "[项目编号]_[产品名称]";
constexpr const char* kNumberLastRule = "[产品名称]_[项目编号]";
constexpr const char* kAttributeCategory = "Zentrik项目初始化属性";

// What the user types on the wizard's three pages; an empty field is left untouched.
struct WizardInput {
    std::string projectNumber;
    std::string createDate;
    std::string customer;
    std::string designer;
    std::string productNameCN;
    std::string productNameEN;
    std::string material;
    std::string hardness;
    std::string version;
    std::string size;
    std::string templateText;
    std::string rule;
    std::string folder;
};

// A project attribute as `nxhost info` prints it.
struct ProjectAttribute {
    std::string title;
    std::string value;
    friend bool operator==(const ProjectAttribute& a, const ProjectAttribute& b) {
        return a.title == b.title && a.value == b.value;
    }
    friend std::ostream& operator<<(std::ostream& out, const ProjectAttribute& attribute) {
        return out << attribute.title << " = \"" << attribute.value << "\"";
    }
};

class ProjectInitTest : public ToolkitTest {
protected:
    void SetUp() override;

    // A fresh session with a new work part and an empty project folder, for the next case of a table.
    void startAgain();
    // A complete input: project P100 from the mould template, number first, into projectFolder().
    WizardInput completeInput() const;
    // Queues the user's pages and the finish; a refused finish keeps the wizard open, so the user
    // then cancels it.
    void enter(const WizardInput& input, bool finishIsRefused);
    void pressProjectInit() { press(kProjectInitButton); }

    const std::string& projectFolder() const { return project_.path(); }
    std::string inProject(const std::string& file) const { return project_.file(file); }
    std::string templateFile(const std::string& file) { return install().configurations("parts/ProductTemplate/" + file); }
    // The work part the wizard was started from.
    const std::string& formerWorkPart() const { return formerWorkPart_; }

    static std::vector<std::string> filesIn(const std::string& folder);
    // The project attributes of a part, in the order the part holds them; the test fails for an
    // attribute of another category.
    static std::vector<ProjectAttribute> projectAttributes(const NXOpen::BasePart& part);
    // Part files opened in the session, by the wizard or any other, besides the former work part.
    std::vector<std::string> partsOpenedBesidesTheWorkPart() const;
    // The dialog's closing button ("OK", "Cancel", "Close"); empty when it did not close once.
    static std::string closedWith();

private:
    nxhost::testing::ScratchDir project_;
    std::string formerWorkPart_;
};

}  // namespace zentrik::testing
