#pragma once
// A skin object's record (class, name, stored properties, children) built
// up property by property, for the skins our generators make. Only what
// differs from a new object of the class is listed; the generator creates
// the object by class name and assigns these through the class's
// published-property tables.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

#include "toolkit/core/value.h"

namespace orva::aqua {

class Obj {
public:
    Obj(std::string className, std::string name) {
        r_.ClassName = std::move(className);
        r_.Name = std::move(name);
    }

    // A later setting of the same property replaces the earlier one.
    Obj& set(std::string path, TValue value) {
        for (TPropertyRecord& p : r_.Properties) {
            if (p.Name == path) {
                p.Value = std::move(value);
                return *this;
            }
        }
        r_.Properties.push_back({std::move(path), std::move(value)});
        return *this;
    }
    Obj& integer(std::string path, int value) { return set(std::move(path), TValue::Integer(value)); }
    Obj& ident(std::string path, std::string value) { return set(std::move(path), TValue::Ident(std::move(value))); }
    Obj& flag(std::string path, bool value) { return set(std::move(path), TValue::Boolean(value)); }

    Obj& align(std::string a) { return ident("Align", std::move(a)); }
    Obj& kind(std::string k) { return ident("Kind", std::move(k)); }
    Obj& colour(std::uint32_t c) { return set("Color", TValue::Integer(static_cast<std::int32_t>(c))); }
    Obj& colour(std::string identifier) { return ident("Color", std::move(identifier)); }
    Obj& masked(bool m) { return flag("Masked", m); }
    Obj& drawIfOwner(bool d) { return flag("DrawIfOwner", d); }
    Obj& tile(std::string style) { return ident("TileStyle", std::move(style)); }
    Obj& borderTile(std::string style) { return ident("BorderTileStyle", std::move(style)); }
    Obj& stretch() { return tile("tsStretch").borderTile("tsStretch"); }

    Obj& bounds(int left, int top, int width, int height) {
        return integer("Left", left).integer("Top", top).integer("Height", height).integer("Width", width);
    }
    Obj& size(int width, int height) { return integer("Height", height).integer("Width", width); }
    Obj& margins(int left, int right, int top, int bottom) {
        return integer("MarginLeft", left).integer("MarginRight", right).integer("MarginTop", top).integer("MarginBottom", bottom);
    }
    Obj& link(const std::string& property, const std::string& bitmap, int left, int top, int right, int bottom) {
        set(property + ".Name", TValue::AnsiString(bitmap));
        return integer(property + ".Left", left).integer(property + ".Top", top)
            .integer(property + ".Right", right).integer(property + ".Bottom", bottom);
    }
    // Links to consecutive cells of a sheet, one per property: along a row
    // when `across`, else down a column, starting at cell (col, row).
    Obj& cells(const std::string& bitmap, int cellWidth, int cellHeight, int col, int row, bool across,
               std::initializer_list<const char*> properties) {
        for (const char* property : properties) {
            link(property, bitmap, col * cellWidth, row * cellHeight, (col + 1) * cellWidth, (row + 1) * cellHeight);
            (across ? col : row) += 1;
        }
        return *this;
    }
    Obj& child(Obj c) {
        r_.Children.push_back(std::move(c.r_));
        return *this;
    }

    TObjectRecord record() && { return std::move(r_); }

private:
    TObjectRecord r_;
};


// The four-state button faces most controls use: normal, hot, pressed,
// disabled in consecutive cells.
inline constexpr std::initializer_list<const char*> kFourStates = {"Bitmap", "BitmapHot", "BitmapPressed",
                                                                   "BitmapDisabled"};

// The plain objects of a skin's trees, on the skin's background colour.
class ObjectKit {
public:
    explicit constexpr ObjectKit(std::uint32_t background) : background_(background) {}

    // The plain top-level container every control's tree hangs from.
    Obj Root(std::string name, int width, int height) const {
        Obj o("TSeSkinObject", std::move(name));
        o.align("saNone").colour(background_).drawIfOwner(false).kind("skNone").masked(true).bounds(0, 0, width, height);
        return o;
    }
    Obj Picture(std::string name, std::string align = "saClient") const {
        Obj o("TSeBitmapObject", std::move(name));
        o.align(std::move(align)).colour(background_);
        return o;
    }
    Obj Button(std::string name, std::string align = "saClient") const {
        Obj o("TSeButtonObject", std::move(name));
        o.align(std::move(align)).colour(background_);
        return o;
    }
    // A 13 x 13 check or radio glyph at its own size, its four states from
    // one row of a sheet.
    Obj CheckGlyph(std::string name, const char* sheet, int row) const {
        Obj o = Button(std::move(name), "saCenter");
        o.size(13, 13).tile("tsStretch").cells(sheet, 13, 13, 0, row, true, kFourStates);
        return o;
    }

private:
    std::uint32_t background_;
};

}  // namespace orva::aqua
