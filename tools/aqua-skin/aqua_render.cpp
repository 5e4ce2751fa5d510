/*
 * Draws skin objects with the skin library's own Draw into an offscreen bitmap laid over the
 * pinstripe, then copies the pixels out. RenderObject changes an object's bounds, state, active
 * flag and system buttons for the drawing and puts only the bounds and state back afterwards.
 * RenderReviewSet calls it for a fixed list of paths, sizes and states on one source.
 */
#include "tools/aqua-skin/aqua_render.h"

#include <cstring>
#include <stdexcept>

#include "tools/aqua-skin/art_sheet.h"

namespace orva::aqua {

Rendering RenderObject(TSeSkinSource& source, const std::string& path, int width, int height, TSeState state,
                       bool active, const std::string& label) {
    TSeSkinObject* object = source.GetObjectByName(path);
    // An unknown path throws instead of giving an empty picture.
    if (object == nullptr) throw std::runtime_error("the skin has no object " + path);
    TteBitmap canvas;
    canvas.SetSize(width, height);
    for (int y = 0; y < height; ++y) {
        // Each background pixel is opaque (alpha 0xFF), with the row's stripe colour packed as
        // 0xAARRGGBB, so any part the object leaves undrawn shows stripes.
        const Rgba c = Pinstripe(y);
        for (int x = 0; x < width; ++x) canvas.SetPixel(x, y, 0xFF000000u | std::uint32_t{c.r} << 16 | std::uint32_t{c.g} << 8 | c.b);
    }
    const TRect saved = object->GetBoundsRect();
    // Every system button kind is switched on, so a caption render shows all of them.
    object->SetSysButtons(TteWindowButtons{kwbSysMenu, kwbClose, kwbMin, kwbMax, kwbRoll, kwbTray});
    object->SetState(state);
    object->SetActive(active);
    object->SetBoundsRect({0, 0, width, height});
    object->Draw(canvas, {});
    // The bounds go back to what they were, but the state is set to ssNormal rather than to its
    // earlier value; the active flag and system buttons keep what was set above.
    object->SetBoundsRect(saved);
    object->SetState(ssNormal);
    Pixels pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    std::memcpy(pixels.data(), canvas.Bits(), pixels.size() * sizeof(std::uint32_t));
    return {label, width, height, std::move(pixels)};
}

std::vector<Rendering> RenderReviewSet(TSeSkinSource& source) {
    std::vector<Rendering> set;
    set.push_back(RenderObject(source, "Form", 385, 250, ssNormal, true, "Form-active"));
    set.push_back(RenderObject(source, "Form", 385, 250, ssNormal, false, "Form-inactive"));
    set.push_back(RenderObject(source, "Form", 300, 120, ssMaximized, true, "Form-maximized"));
    const struct {
        TSeState state;
        const char* name;
    } states[] = {{ssNormal, "normal"}, {ssHot, "hot"}, {ssPressed, "pressed"}, {ssFocused, "focused"}, {ssDisabled, "disabled"}};
    // One 75x25 face per state, labelled Button-normal, Button-hot and so on.
    for (const auto& s : states) {
        set.push_back(RenderObject(source, "Button\\Face", 75, 25, s.state, true, std::string("Button-") + s.name));
    }
    set.push_back(RenderObject(source, "Edit\\Frame", 120, 60, ssNormal, true, "Memo-frame"));
    set.push_back(RenderObject(source, "Edit\\Frame", 120, 21, ssFocused, true, "Edit-focused"));
    set.push_back(RenderObject(source, "ScrollBar\\VertFrame", 17, 80, ssNormal, true, "Scroll-track"));
    set.push_back(RenderObject(source, "ScrollBar\\VertSlider", 17, 50, ssNormal, true, "Scroll-thumb"));
    set.push_back(RenderObject(source, "ScrollBar\\TopButton", 17, 17, ssNormal, true, "Scroll-up"));
    set.push_back(RenderObject(source, "ProgressBar\\BarHorz", 150, 14, ssNormal, true, "Progress-bar"));
    set.push_back(RenderObject(source, "PopupMenu\\Item", 120, 20, ssHot, true, "Menu-item-hot"));
    return set;
}

}  // namespace orva::aqua
