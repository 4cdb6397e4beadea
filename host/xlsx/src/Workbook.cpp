#include "xlsx/Workbook.hxx"

#include <algorithm>
#include <set>

#include "PackageParts.hxx"
#include "PictureDrawing.hxx"
#include "SharedStrings.hxx"
#include "SheetXml.hxx"
#include "Xml.hxx"
#include "xlsx/Error.hxx"

namespace xlsx {

namespace {

constexpr const char* kBlankWorkbook =
    "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
    "<bookViews><workbookView activeTab=\"0\"/></bookViews><sheets/></workbook>";

// Children of a workbook in the order the schema gives them.
const std::vector<std::string>& workbookOrder() {
    static const std::vector<std::string> order = {
        "fileVersion", "fileSharing", "workbookPr", "workbookProtection", "bookViews", "sheets", "functionGroups",
        "externalReferences", "definedNames", "calcPr", "oleSize", "customWorkbookViews", "pivotCaches",
        "smartTagPr", "smartTagTypes", "webPublishing", "fileRecoveryPr", "webPublishObjects", "extLst"};
    return order;
}

const Relationship* relationOfType(const std::vector<Relationship>& relations, const char* type) {
    for (const Relationship& r : relations)
        if (relationType::is(r.type, type)) return &r;
    return nullptr;
}

const Relationship* relationWithId(const std::vector<Relationship>& relations, const std::string& id) {
    for (const Relationship& r : relations)
        if (r.id == id) return &r;
    return nullptr;
}

// A part name of the pattern (folder/stemN.extension) that neither the package nor the taken set uses.
std::string freePartName(const std::string& stem, const std::string& extension, const Package& package,
                         std::set<std::string>& taken) {
    for (int n = 1;; ++n) {
        const std::string name = stem + std::to_string(n) + "." + extension;
        if (!package.has(name) && taken.count(name) == 0) {
            taken.insert(name);
            return name;
        }
    }
}

}  // namespace

Workbook::Workbook() : styles_(Styles::blank()) {}

Workbook Workbook::blank() {
    Workbook book;
    book.workbookXml_ = xml::parse(kBlankWorkbook, "new workbook");
    book.sheets_.push_back(std::make_shared<Worksheet>("Sheet1"));
    return book;
}

Workbook Workbook::readFile(const std::string& path) {
    try {
        return read(Package::readFile(path));
    } catch (const Error& e) {
        const std::string what = e.what();
        if (what.find(path) != std::string::npos) throw;
        throw Error(path + ": " + what);
    }
}

Workbook Workbook::read(Package source) {
    Workbook book;
    // The workbook keeps the package it was read from (its parts are carried over when written);
    // it is moved in, so a large package is held once.
    book.source_ = std::move(source);
    const Package& package = book.source_;
    ContentTypes::read(package);  // a package without content types is no workbook

    const std::vector<Relationship> rootRelations = readRelationships(package, relationshipsPartOf(""));
    const Relationship* document = relationOfType(rootRelations, "officeDocument");
    if (document == nullptr) throw Error("not a workbook package: it names no main document");
    book.workbookPart_ = resolveTarget("", document->target);
    if (!package.has(book.workbookPart_)) throw Error("not a workbook package: its main document is missing");
    book.workbookXml_ = xml::parse(package.part(book.workbookPart_), book.workbookPart_);
    const TiXmlElement* root = book.workbookXml_.RootElement();
    if (xml::localName(root->ValueStr()) != "workbook") throw Error("not a workbook package: its main document is no workbook");

    const std::vector<Relationship> relations = readRelationships(package, relationshipsPartOf(book.workbookPart_));
    if (const Relationship* styles = relationOfType(relations, "styles")) {
        book.stylesPart_ = resolveTarget(book.workbookPart_, styles->target);
        if (package.has(book.stylesPart_)) book.styles_ = Styles::parse(package.part(book.stylesPart_), book.stylesPart_);
    }
    std::vector<std::string> sharedStrings;
    if (const Relationship* strings = relationOfType(relations, "sharedStrings")) {
        book.sharedStringsPart_ = resolveTarget(book.workbookPart_, strings->target);
        if (package.has(book.sharedStringsPart_))
            sharedStrings = readSharedStrings(package.part(book.sharedStringsPart_), book.sharedStringsPart_);
    }

    const TiXmlElement* sheets = xml::child(*root, "sheets");
    if (sheets != nullptr)
        for (const TiXmlElement* entry : xml::children(*sheets, "sheet")) {
            const std::string name = xml::attribute(*entry, "name");
            const Relationship* relation = relationWithId(relations, relationshipIdOf(*entry));
            if (relation == nullptr) throw Error("the sheet \"" + name + "\" has no part");
            if (!relationType::is(relation->type, "worksheet"))
                throw Error("the sheet \"" + name + "\" is not a worksheet (chart and dialog sheets are not supported)");
            const std::string part = resolveTarget(book.workbookPart_, relation->target);
            if (!package.has(part)) throw Error("the part of the sheet \"" + name + "\" is missing");
            std::vector<Worksheet::Relation> sheetRelations;
            for (const Relationship& r : readRelationships(package, relationshipsPartOf(part)))
                sheetRelations.push_back({r.id, r.type, r.target, r.targetMode});
            auto sheet = std::make_shared<Worksheet>(SheetXml::read(name, xml::attribute(*entry, "state"),
                                                                     package.part(part), part, sharedStrings,
                                                                     std::move(sheetRelations)));
            book.originalSheets_.push_back({sheet, xml::intAttribute(*entry, "sheetId", 0)});
            book.sheets_.push_back(std::move(sheet));
        }
    if (book.sheets_.empty()) throw Error("the workbook has no sheets");

    if (const TiXmlElement* views = xml::child(*root, "bookViews"))
        if (const TiXmlElement* view = xml::child(*views, "workbookView"))
            book.activeSheet_ = std::clamp(xml::intAttribute(*view, "activeTab", 0), 0,
                                           static_cast<int>(book.sheets_.size()) - 1);
    for (const std::shared_ptr<Worksheet>& sheet : book.sheets_)
        for (const auto& entry : sheet->cells())
            if (!book.styles_.isCellFormat(entry.second.style) && entry.second.style != 0)
                throw Error("the cell " + sheet->name() + "!" + formatCellAddress(entry.first) +
                            " uses a cell format the workbook does not have");
    for (const std::shared_ptr<Worksheet>& sheet : book.sheets_) {
        const std::vector<std::string> outside =
            sheet->formatsOutside([&](int index) { return book.styles_.isCellFormat(index); });
        if (!outside.empty())
            throw Error("the format of " + outside.front() + " of the sheet " + sheet->name() +
                        " names a cell format the workbook does not have");
    }
    return book;
}

void Workbook::writeFile(const std::string& path) const { write().writeFile(path); }

std::shared_ptr<Worksheet> Workbook::sheet(const std::string& name) const {
    for (const auto& s : sheets_)
        if (s->name() == name) return s;
    return nullptr;
}

int Workbook::indexOf(const Worksheet& sheet) const {
    for (std::size_t i = 0; i < sheets_.size(); ++i)
        if (sheets_[i].get() == &sheet) return static_cast<int>(i);
    return -1;
}

void Workbook::insertSheet(std::size_t position, std::shared_ptr<Worksheet> sheet) {
    position = std::min(position, sheets_.size());
    sheets_.insert(sheets_.begin() + static_cast<std::ptrdiff_t>(position), std::move(sheet));
    if (static_cast<int>(position) <= activeSheet_ && sheets_.size() > 1) ++activeSheet_;
}

void Workbook::removeSheet(std::size_t position) {
    if (position >= sheets_.size()) return;
    sheets_.erase(sheets_.begin() + static_cast<std::ptrdiff_t>(position));
    if (static_cast<int>(position) < activeSheet_) --activeSheet_;
    activeSheet_ = std::clamp(activeSheet_, 0, std::max(0, static_cast<int>(sheets_.size()) - 1));
}

void Workbook::setActiveSheet(int position) {
    if (position >= 0 && position < static_cast<int>(sheets_.size())) activeSheet_ = position;
}

Package Workbook::write() const {
    ContentTypes types = source_.has(kContentTypesPart) ? ContentTypes::read(source_) : ContentTypes::basic();
    types.setDefault("rels", contentType::kRelationships);
    types.setDefault("xml", contentType::kXml);
    types.setOverride(workbookPart_, contentType::kWorkbook);

    const std::string workbookRelationsPart = relationshipsPartOf(workbookPart_);
    const std::vector<Relationship> sourceRelations = readRelationships(source_, workbookRelationsPart);

    // Parts this writer makes afresh; the rest of the source package is carried over unchanged.
    std::set<std::string> regenerated = {kContentTypesPart, workbookPart_, workbookRelationsPart, stylesPart_,
                                         sharedStringsPart_};
    std::vector<Relationship> relations;
    for (const Relationship& r : sourceRelations) {
        const std::string target = resolveTarget(workbookPart_, r.target);
        if (relationType::is(r.type, "worksheet") || relationType::is(r.type, "sharedStrings") ||
            relationType::is(r.type, "calcChain")) {
            // Excel rebuilds a missing calculation chain; a stale one would make it repair the file.
            regenerated.insert(target);
            regenerated.insert(relationshipsPartOf(target));
            types.removeOverride(target);
            continue;
        }
        relations.push_back(r);
    }
    if (relationOfType(relations, "styles") == nullptr)
        relations.push_back({freeRelationshipId(relations), relationType::kStyles, relativeTarget(workbookPart_, stylesPart_), ""});
    types.setOverride(stylesPart_, contentType::kStyles);

    Package parts;
    std::set<std::string> taken;
    SharedStringTable strings;
    TiXmlDocument workbookXml = workbookXml_;
    TiXmlElement* root = workbookXml.RootElement();
    const std::string p = xml::prefixOf(root->ValueStr());
    const std::string r = relationshipsPrefix(*root);
    TiXmlElement sheetList(p + "sheets");
    int nextSheetId = 1;
    for (const OriginalSheet& original : originalSheets_) nextSheetId = std::max(nextSheetId, original.sheetId + 1);

    for (std::size_t i = 0; i < sheets_.size(); ++i) {
        const Worksheet& sheet = *sheets_[i];
        std::string part = SheetXml::sourcePart(sheet);
        if (part.empty() || taken.count(part) != 0) part = freePartName("xl/worksheets/sheet", "xml", source_, taken);
        taken.insert(part);

        std::vector<Relationship> sheetRelations;
        for (const Worksheet::Relation& relation : SheetXml::relations(sheet))
            sheetRelations.push_back({relation.id, relation.type, relation.target, relation.targetMode});
        std::string drawingRelation;
        if (!sheet.pictures().empty()) {
            if (sheet.hasOwnDrawing())
                throw Error("the sheet \"" + sheet.name() + "\" has drawings of its own; pictures cannot be added to it");
            const std::string drawingPart = freePartName("xl/drawings/drawing", "xml", source_, taken);
            std::vector<Relationship> drawingRelations;
            std::vector<std::string> imageRelations;
            for (const Picture& picture : sheet.pictures()) {
                const std::string type = imageContentType(picture.extension);
                if (type.empty()) throw Error("a picture of the sheet \"" + sheet.name() + "\" is of an unknown kind");
                const std::string media = freePartName("xl/media/image", picture.extension, source_, taken);
                types.setDefault(picture.extension, type);
                parts.set(media, picture.bytes);
                imageRelations.push_back(freeRelationshipId(drawingRelations));
                drawingRelations.push_back({imageRelations.back(), relationType::kImage, relativeTarget(drawingPart, media), ""});
            }
            parts.set(drawingPart, writePictureDrawing(sheet.pictures(), imageRelations));
            parts.set(relationshipsPartOf(drawingPart), writeRelationships(drawingRelations));
            types.setOverride(drawingPart, contentType::kDrawing);
            drawingRelation = freeRelationshipId(sheetRelations);
            sheetRelations.push_back({drawingRelation, relationType::kDrawing, relativeTarget(part, drawingPart), ""});
        }
        parts.set(part, SheetXml::write(sheet, strings, static_cast<int>(i) == activeSheet_, drawingRelation));
        regenerated.insert(relationshipsPartOf(part));
        if (!sheetRelations.empty()) parts.set(relationshipsPartOf(part), writeRelationships(sheetRelations));
        types.setOverride(part, contentType::kWorksheet);

        const std::string id = freeRelationshipId(relations);
        relations.push_back({id, relationType::kWorksheet, relativeTarget(workbookPart_, part), ""});
        TiXmlElement entry(p + "sheet");
        entry.SetAttribute("name", sheet.name());
        int sheetId = 0;
        for (const OriginalSheet& original : originalSheets_)
            if (original.sheet.lock().get() == &sheet && SheetXml::sourcePart(sheet) == part) sheetId = original.sheetId;
        entry.SetAttribute("sheetId", sheetId > 0 ? sheetId : nextSheetId++);
        if (!SheetXml::state(sheet).empty()) entry.SetAttribute("state", SheetXml::state(sheet));
        entry.SetAttribute(r + "id", id);
        sheetList.InsertEndChild(entry);
    }

    xml::removeChildren(*root, "sheets");
    xml::insertInOrder(*root, sheetList, workbookOrder());
    TiXmlElement* views = xml::child(*root, "bookViews");
    if (views == nullptr) views = xml::insertInOrder(*root, TiXmlElement(p + "bookViews"), workbookOrder());
    TiXmlElement* view = xml::child(*views, "workbookView");
    if (view == nullptr) view = views->InsertEndChild(TiXmlElement(p + "workbookView"))->ToElement();
    view->SetAttribute("activeTab", activeSheet_);
    if (xml::intAttribute(*view, "firstSheet", 0) > activeSheet_) view->RemoveAttribute("firstSheet");
    // Names that belong to one sheet follow it to its new place, and go with it when it was deleted.
    if (TiXmlElement* names = xml::child(*root, "definedNames")) {
        for (TiXmlElement* name : xml::children(*names, "definedName")) {
            if (name->Attribute("localSheetId") == nullptr) continue;
            const int old = xml::intAttribute(*name, "localSheetId", -1);
            std::shared_ptr<Worksheet> sheet;
            if (old >= 0 && old < static_cast<int>(originalSheets_.size())) sheet = originalSheets_[static_cast<std::size_t>(old)].sheet.lock();
            const int now = sheet ? indexOf(*sheet) : -1;
            if (now < 0) names->RemoveChild(name);
            else name->SetAttribute("localSheetId", now);
        }
        if (names->FirstChildElement() == nullptr) root->RemoveChild(names);
    }

    if (!strings.empty()) {
        parts.set(sharedStringsPart_, strings.toXml());
        types.setOverride(sharedStringsPart_, contentType::kSharedStrings);
        relations.push_back({freeRelationshipId(relations), relationType::kSharedStrings,
                             relativeTarget(workbookPart_, sharedStringsPart_), ""});
    } else {
        types.removeOverride(sharedStringsPart_);
    }
    parts.set(stylesPart_, styles_.toXml());
    parts.set(workbookPart_, xml::write(*root));
    parts.set(workbookRelationsPart, writeRelationships(relations));

    // Parts that are not written again (the sheets deleted since) keep no content type.
    for (const std::string& name : source_.partNames())
        if (regenerated.count(name) != 0 && !parts.has(name) && name != kContentTypesPart) types.removeOverride(name);

    Package out;
    out.set(kContentTypesPart, types.write());
    const std::string rootRelations = relationshipsPartOf("");
    if (source_.has(rootRelations)) {
        out.set(rootRelations, source_.part(rootRelations));
    } else {
        out.set(rootRelations, writeRelationships({{"rId1", relationType::kOfficeDocument, workbookPart_, ""}}));
    }
    for (const std::string& name : parts.partNames()) out.set(name, parts.part(name));
    for (const std::string& name : source_.partNames())
        if (regenerated.count(name) == 0 && !out.has(name)) out.set(name, source_.part(name));
    return out;
}

}  // namespace xlsx
