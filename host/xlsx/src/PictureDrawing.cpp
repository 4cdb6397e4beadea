/*
 * Builds the drawing part that places a sheet's pictures at fixed positions, and maps image
 * extensions to content types. Each picture becomes one absolute anchor. Its position and size in
 * EMU are written twice, on the anchor and in the shape transform. Its image is embedded through
 * the relationship id at the same index in imageRelations, so that list must hold an id for every
 * picture.
 */
#include "PictureDrawing.hxx"

#include <cmath>

#include "Xml.hxx"

namespace xlsx {

namespace {

// Drawings measure in English Metric Units.
constexpr double kEmuPerPoint = 12700.0;

// Rounds to the nearest whole EMU: 1.5 points gives 19050.
std::string emu(double points) { return std::to_string(std::llround(points * kEmuPerPoint)); }

// The picture's place and size as a shape transform.
void addTransform(TiXmlElement& transform, const Picture& picture) {
    TiXmlElement offset("a:off");
    offset.SetAttribute("x", emu(picture.left));
    offset.SetAttribute("y", emu(picture.top));
    TiXmlElement size("a:ext");
    size.SetAttribute("cx", emu(picture.width));
    size.SetAttribute("cy", emu(picture.height));
    transform.InsertEndChild(offset);
    transform.InsertEndChild(size);
}

}  // namespace

std::string writePictureDrawing(const std::vector<Picture>& pictures, const std::vector<std::string>& imageRelations) {
    TiXmlElement root("xdr:wsDr");
    root.SetAttribute("xmlns:xdr", "http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing");
    root.SetAttribute("xmlns:a", "http://schemas.openxmlformats.org/drawingml/2006/main");
    root.SetAttribute("xmlns:r", "http://schemas.openxmlformats.org/officeDocument/2006/relationships");
    // Output order follows the input order, and so do the shape ids below.
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const Picture& picture = pictures[i];
        TiXmlElement anchor("xdr:absoluteAnchor");
        TiXmlElement position("xdr:pos");
        position.SetAttribute("x", emu(picture.left));
        position.SetAttribute("y", emu(picture.top));
        TiXmlElement extent("xdr:ext");
        extent.SetAttribute("cx", emu(picture.width));
        extent.SetAttribute("cy", emu(picture.height));
        anchor.InsertEndChild(position);
        anchor.InsertEndChild(extent);

        TiXmlElement pic("xdr:pic");
        TiXmlElement nonVisual("xdr:nvPicPr");
        TiXmlElement properties("xdr:cNvPr");
        // Shape ids run 2, 3, 4 and so on, one per picture in order.
        properties.SetAttribute("id", static_cast<int>(i + 2));
        properties.SetAttribute("name", picture.name);
        TiXmlElement pictureProperties("xdr:cNvPicPr");
        TiXmlElement locks("a:picLocks");
        // Locks the aspect ratio, so resizing in a spreadsheet program keeps the picture's
        // proportions.
        locks.SetAttribute("noChangeAspect", 1);
        pictureProperties.InsertEndChild(locks);
        nonVisual.InsertEndChild(properties);
        nonVisual.InsertEndChild(pictureProperties);
        pic.InsertEndChild(nonVisual);

        TiXmlElement fill("xdr:blipFill");
        TiXmlElement blip("a:blip");
        // Uses the "r" prefix bound on the root above; indexed without a bounds check.
        blip.SetAttribute("r:embed", imageRelations[i]);
        TiXmlElement stretch("a:stretch");
        stretch.InsertEndChild(TiXmlElement("a:fillRect"));
        fill.InsertEndChild(blip);
        fill.InsertEndChild(stretch);
        pic.InsertEndChild(fill);

        TiXmlElement shape("xdr:spPr");
        TiXmlElement transform("a:xfrm");
        // Repeats the anchor's position and size in the shape's own transform.
        addTransform(transform, picture);
        TiXmlElement geometry("a:prstGeom");
        geometry.SetAttribute("prst", "rect");
        geometry.InsertEndChild(TiXmlElement("a:avLst"));
        shape.InsertEndChild(transform);
        shape.InsertEndChild(geometry);
        pic.InsertEndChild(shape);

        anchor.InsertEndChild(pic);
        anchor.InsertEndChild(TiXmlElement("xdr:clientData"));
        root.InsertEndChild(anchor);
    }
    return xml::write(root);
}

// Compared exactly: "jpg" or "PNG" gives empty, so callers must pass lower-case "png", "jpeg",
// "gif" or "bmp".
std::string imageContentType(const std::string& extension) {
    if (extension == "png") return "image/png";
    if (extension == "jpeg") return "image/jpeg";
    if (extension == "gif") return "image/gif";
    if (extension == "bmp") return "image/bmp";
    return {};
}

}  // namespace xlsx
