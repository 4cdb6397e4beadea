// The settings of a new part file: template, units, file name. Handed to a builder that makes the
// file (a new component), which then owns and destroys it.
#pragma once

#include <string>

#include "NXOpen/Builder.hxx"

namespace NXOpen {

class FileNew : public Builder {
public:
    // Kinds of template, as the host numbers them.
    enum TemplateType : int { TemplateTypeNone = 0, TemplateTypeItem = 1 };
    // The one template the stand-in holds: an empty metric model part.
    static constexpr const char* kPlainMetricTemplate = "model-plain-1-mm-template.prt";

    void SetTemplateFileName(const NXString& name) { templateFileName_ = name.str(); }
    void SetApplicationName(const NXString& name) { applicationName_ = name.str(); }
    // Units codes as BasePart::Units numbers them.
    void SetUnits(int units) { units_ = units; }
    void SetRelationType(const NXString& type) { relationType_ = type.str(); }
    void SetUsesMasterModel(const NXString& uses) { usesMasterModel_ = uses.str(); }
    void SetTemplateType(TemplateType type) { templateType_ = type; }
    void SetNewFileName(const NXString& name) { newFileName_ = name.str(); }
    void SetMasterFileName(const NXString& name) { masterFileName_ = name.str(); }
    void SetUseBlankTemplate(bool blank) { useBlankTemplate_ = blank; }
    void SetMakeDisplayedPart(bool displayed) { makeDisplayedPart_ = displayed; }

    const std::string& TemplateFileName() const { return templateFileName_; }
    int Units() const { return units_; }
    const std::string& NewFileName() const { return newFileName_; }
    bool UseBlankTemplate() const { return useBlankTemplate_; }
    bool MakeDisplayedPart() const { return makeDisplayedPart_; }
    const std::string& MasterFileName() const { return masterFileName_; }

    // Writes the new part file and opens the part (displayed when asked); returns the part.
    // Throws NXException for an unknown template, units other than 1 or 2, an empty file name, a
    // file that exists already (it is never overwritten) or a file that cannot be written.
    NXObject* Commit() override;

    FileNew() = default;

private:
    std::string templateFileName_;
    std::string applicationName_;
    int units_ = 1;
    std::string relationType_;
    std::string usesMasterModel_;
    TemplateType templateType_ = TemplateTypeNone;
    std::string newFileName_;
    std::string masterFileName_;
    bool useBlankTemplate_ = false;
    bool makeDisplayedPart_ = true;
};

}  // namespace NXOpen
