/*
 * Implements Shapes.AddPicture. It checks the arguments, reads the picture file into memory and
 * recognises its format from the first bytes. It then appends the picture to the sheet as an
 * embedded picture and returns a Shape object that has no members of its own.
 */
#include "ShapesObject.hxx"

#include <fstream>
#include <sstream>

#include "ExcelError.hxx"

namespace nxhost::excel {

namespace {

// Pictures larger than this are refused rather than copied into memory.
constexpr std::streamoff kLargestPicture = 64ll * 1024 * 1024;

// The kind of picture by its first bytes; empty when it is none the file format embeds.
std::string pictureKind(const std::string& bytes) {
    if (bytes.rfind("\x89PNG\r\n\x1A\n", 0) == 0) return "png";
    if (bytes.rfind("\xFF\xD8\xFF", 0) == 0) return "jpeg";
    if (bytes.rfind("GIF87a", 0) == 0 || bytes.rfind("GIF89a", 0) == 0) return "gif";
    if (bytes.rfind("BM", 0) == 0) return "bmp";
    return {};
}

}  // namespace

ShapesObject::ShapesObject(std::shared_ptr<Instance> instance, const std::shared_ptr<OpenWorkbook>& workbook,
                           const std::shared_ptr<xlsx::Worksheet>& sheet)
    : DispatchObject(std::move(instance), "Shapes"), sheet_(workbook, sheet) {}

const std::vector<Member>& ShapesObject::members() const {
    static const std::vector<Member> table = {
        {0x6BB,
         InvokeKind::Method,
         "AddPicture",
         {{"Filename", ParamType::Text, false},
          {"LinkToFile", ParamType::Boolean, false},
          {"SaveWithDocument", ParamType::Boolean, false},
          {"Left", ParamType::Number, false},
          {"Top", ParamType::Number, false},
          {"Width", ParamType::Number, false},
          {"Height", ParamType::Number, false}},
         bind(&ShapesObject::addPicture)},
    };
    return table;
}

void ShapesObject::addPicture(Call& call) {
    // Drawing-object protection is checked before anything else, so it is reported ahead of bad
    // arguments.
    const LockedSheet locked = sheet_.getForObjects();
    const std::string file = call.text(0);
    const bool link = call.boolean(1);
    const bool embed = call.boolean(2);
    if (!link && !embed) throw ExcelError("AddPicture: a picture must be linked to its file or saved with the document.");
    // With both flags true, the picture is still only embedded.
    if (!embed) throw ExcelError("This Excel embeds pictures only; it does not keep links to picture files.");
    const double width = call.number(5);
    const double height = call.number(6);
    if (!(width > 0) || !(height > 0)) throw ExcelError("AddPicture: the width and the height must be greater than 0.");
    if (locked.sheet->hasOwnDrawing())
        throw ExcelError("This Excel cannot add pictures to the sheet \"" + locked.sheet->name() + "\", which has drawings of its own.");

    // The file is opened at its end so tellg gives its size before any byte is read; seekg then
    // rewinds for the full read.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) throw ExcelError("Excel cannot find the picture file '" + file + "'.");
    const std::streamoff size = in.tellg();
    // A failed tellg returns -1, which the size <= 0 test also refuses.
    if (size <= 0 || size > kLargestPicture) throw ExcelError("The picture file '" + file + "' is empty or too large.");
    in.seekg(0);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    xlsx::Picture picture;
    picture.bytes = bytes.str();
    picture.extension = pictureKind(picture.bytes);
    if (picture.extension.empty()) throw ExcelError("'" + file + "' is not a picture this Excel can insert.");
    // The name counts the pictures already on the sheet: with two there, the new one is Picture 3.
    picture.name = "Picture " + std::to_string(locked.sheet->pictures().size() + 1);
    picture.left = call.number(3);
    picture.top = call.number(4);
    picture.width = width;
    picture.height = height;
    locked.sheet->addPicture(std::move(picture));
    call.returnObject(new ShapeObject(instancePointer()));
}

const std::vector<Member>& ShapeObject::members() const {
    // An empty table, so the returned Shape answers no member.
    static const std::vector<Member> none;
    return none;
}

}  // namespace nxhost::excel
