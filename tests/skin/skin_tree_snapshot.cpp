/*
 * Turns a skin object tree into one string for equality checks. First come the bytes
 * WriteSkinObjectChildren writes for the root's children, copied one for one into chars. Then
 * comes a depth-first text record for the root and for each descendant. Each record ends in ';'
 * and is followed by its children's records in index order, so a parent always comes before its
 * subtree.
 */
#include "tests/skin/skin_tree_snapshot.h"

#include "skin/skin_object_classes.h"
#include "skin/skin_object_registry.h"

namespace {

// Writes each character as its decimal code followed by a dot, e.g. L"Ab" gives "65.98.", so no
// text encoding is involved and neighbouring codes cannot run together.
std::string Wide(std::wstring_view text) {
  std::string out;
  for (wchar_t ch : text) out += std::to_string(static_cast<unsigned>(ch)) + ".";
  return out;
}

void AddObject(std::string& out, const TSeSkinObject& o) {
  const TRect b = o.GetBoundsRect();
  const TRect p = o.PrevBounds;
  out += o.Name() + " " + std::to_string(b.Left) + "," + std::to_string(b.Top) + "," + std::to_string(b.Right) + "," +
         std::to_string(b.Bottom) + " p" + std::to_string(p.Left) + "," + std::to_string(p.Top) + "," +
         std::to_string(p.Right) + "," + std::to_string(p.Bottom) + " v" + std::to_string(o.Visible) + " e" +
         std::to_string(o.Enabled) + " s" + std::to_string(int(o.State)) + " a" + std::to_string(o.Active()) +
         " b" + std::to_string(o.SysButtons.Bits()) + " c" + std::to_string(o.Color) + " tl" +
         std::to_string(o.TextMarginLeft) + " tr" + std::to_string(o.TextMarginRight) + " t" +
         Wide(o.Text) + " f" + Wide(o.Font->Name()) + "/" +
         std::to_string(o.Font->Height()) + "/" + std::to_string(o.Font->Color()) + "/" +
         std::to_string(o.Font->Style().Bits());
  // Objects of either button class append their ButtonState under the same " bs" tag; any other
  // object adds nothing here.
  if (const auto* button = dynamic_cast<const TSeSystemButton*>(&o)) out += " bs" + std::to_string(button->ButtonState);
  if (const auto* button = dynamic_cast<const TSeSysButtonSkinObject*>(&o))
    out += " bs" + std::to_string(button->ButtonState);
  out += ";";
  for (int i = 0; i < o.Count(); ++i) AddObject(out, *o.Child(i));
}

}  // namespace

std::string SnapshotTree(const TSeSkinObject& root) {
  const TBytes stored = WriteSkinObjectChildren(root);
  std::string out(stored.begin(), stored.end());
  AddObject(out, root);
  return out;
}
