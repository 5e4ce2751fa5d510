// Laying out an object's direct children: edges are taken from what is left
// of the parent in passes (outermost bands first, then bands, then text
// widths, centred, client and full-size children), then the anchored
// children follow the change of the parent's own bounds.
#include "skin/skin_object.h"
#include "skin/skin_platform.h"

namespace {

using Visit = void (*)(TSeSkinObject& parent, TSeSkinObject& child, TRect& r);

// Every coordinate is within range (ClampCoordinate), so a sum of two is
// safe; what is left of the parent is kept within range as well.
void PlaceBands(TSeSkinObject& child, TRect& r, TSeAlign top, TSeAlign bottom) {
  // A band takes the full width of what is left and keeps the child's height. For example, with r
  // running from 0 to 100, a 20-high top band gets 0..20 and r.Top becomes 20.
  if (child.Align == top) {
    const int h = child.Height();
    child.SetBoundsRect({r.Left, r.Top, r.Right, r.Top + h});
    r.Top = ClampCoordinate(static_cast<long long>(r.Top) + h);
  } else if (child.Align == bottom) {
    const int h = child.Height();
    child.SetBoundsRect({r.Left, r.Bottom - h, r.Right, r.Bottom});
    r.Bottom = ClampCoordinate(static_cast<long long>(r.Bottom) - h);
  }
}

// Columns take the height left after any bands placed earlier, and keep the child's width.
void PlaceColumns(TSeSkinObject& child, TRect& r, TSeAlign left, TSeAlign right) {
  if (child.Align == left) {
    const int w = child.Width();
    child.SetBoundsRect({r.Left, r.Top, r.Left + w, r.Bottom});
    r.Left = ClampCoordinate(static_cast<long long>(r.Left) + w);
  } else if (child.Align == right) {
    const int w = child.Width();
    child.SetBoundsRect({r.Right - w, r.Top, r.Right, r.Bottom});
    r.Right = ClampCoordinate(static_cast<long long>(r.Right) - w);
  }
}

// The "most" passes run before the ordinary ones, so most-top bands span the parent's whole width
// and the ordinary bands and columns fit inside them.
void MostBands(TSeSkinObject&, TSeSkinObject& c, TRect& r) { PlaceBands(c, r, saMostTop, saMostBottom); }
void MostColumns(TSeSkinObject&, TSeSkinObject& c, TRect& r) { PlaceColumns(c, r, saMostLeft, saMostRight); }
void Bands(TSeSkinObject&, TSeSkinObject& c, TRect& r) { PlaceBands(c, r, saTop, saBottom); }
void Columns(TSeSkinObject&, TSeSkinObject& c, TRect& r) { PlaceColumns(c, r, saLeft, saRight); }

// Only the width changes here: the text width plus both margins. Position comes from other passes
// or stays as it was.
void TextWidth(TSeSkinObject&, TSeSkinObject& c, TRect&) {
  if (c.Align != saText) return;
  c.SetWidth(ClampCoordinate(static_cast<long long>(SkinTextWidth(c.GetFont(), c.Text)) + c.TextMarginLeft +
                             c.TextMarginRight));
}

void Centre(TSeSkinObject&, TSeSkinObject& c, TRect& r) {
  if (c.Align != saCenter) return;
  // The child is centred in what is left. For example, r from 0 to 100 with a child 30 wide gives
  // x = 35. r itself is not reduced.
  const int x = r.Left + (r.Right - r.Left - c.Width()) / 2;
  const int y = r.Top + (r.Bottom - r.Top - c.Height()) / 2;
  c.SetBoundsRect({x, y, x + c.Width(), y + c.Height()});
}

void Client(TSeSkinObject&, TSeSkinObject& c, TRect& r) {
  // A client child fills whatever the earlier passes left over.
  if (c.Align == saClient) c.SetBoundsRect(r);
}

void All(TSeSkinObject& p, TSeSkinObject& c, TRect&) {
  // Uses the parent's full size at the origin, not the remaining rectangle.
  if (c.Align == saAll) c.SetBoundsRect({0, 0, p.Width(), p.Height()});
}

// Children anchored to a corner keep their distance from it when the parent
// moves or changes size.
void Anchored(TSeSkinObject& p, TSeSkinObject& c, TRect&) {
  // PrevBounds holds the parent's earlier bounds; the offsets below are measured against it.
  const TRect prev = p.PrevBounds;
  const int prevWidth = prev.Right - prev.Left;
  const int prevHeight = prev.Bottom - prev.Top;
  const TRect old = c.GetBoundsRect();
  switch (c.Align) {
    case saTopRightAngle:
      c.SetBoundsRect({p.Width() - c.Width(), 0, p.Width(), c.Height()});
      break;
    case saTopLeft:
      // Applies only when the previous width is positive; otherwise the child stays put. The child
      // moves with the parent: parent left 10→30 takes child left 15→35.
      if (prevWidth > 0) {
        const int l = p.Left() + old.Left - prev.Left, t = p.Top() + old.Top - prev.Top;
        c.SetBoundsRect({l, t, l + c.Width(), t + c.Height()});
      }
      break;
    case saTopRight:
      if (prevWidth > 0) {
        // Keeps the distance from the parent's right edge. For a parent 0..100 that becomes
        // 0..150, child left 80 becomes 130.
        const int l = p.Left() + p.Width() + old.Left - prev.Left - prevWidth;
        const int t = p.Top() + old.Top - prev.Top;
        c.SetBoundsRect({l, t, l + c.Width(), t + c.Height()});
      }
      break;
    case saBottomLeft: {
      // Moves down by exactly the parent's change in height, keeping the size.
      const int dy = p.Height() - prevHeight;
      c.SetBoundsFields({old.Left, old.Top + dy, old.Right, old.Bottom + dy});
      break;
    }
    case saBottomRight: {
      const int l = p.Width() - old.Left, t = p.Height() - old.Top;
      c.SetBoundsFields({l, t, l + c.Width(), t + c.Height()});
      break;
    }
    default:
      break;
  }
}

// r is shared by every call, so each child sees what the previous children left. Null children are
// skipped, and hidden ones too unless evenHidden is set.
void Pass(TSeSkinObject& parent, TRect& r, Visit visit, bool reverse, bool evenHidden) {
  const int n = parent.Count();
  for (int k = 0; k < n; ++k) {
    TSeSkinObject* child = parent.Child(reverse ? n - 1 - k : k);
    if (child == nullptr || (!evenHidden && !child->Visible)) continue;
    visit(parent, *child, r);
  }
}

}  // namespace

// r starts as the parent's bounds and the order of the passes decides who gets space first. The
// anchored pass runs last and includes hidden children, so they follow the parent even while
// hidden.
void TSeSkinObject::Aligning() {
  TRect r = bounds_;
  Pass(*this, r, MostBands, false, false);
  Pass(*this, r, MostColumns, false, false);
  Pass(*this, r, Bands, false, false);
  Pass(*this, r, Columns, false, false);
  Pass(*this, r, TextWidth, true, false);
  Pass(*this, r, Centre, true, false);
  Pass(*this, r, Client, false, false);
  Pass(*this, r, All, false, false);
  Pass(*this, r, Anchored, false, true);
}

void TSeSkinObject::AligningAll() {
  // The parent is laid out before its children, so each child then arranges itself inside its new
  // bounds.
  Aligning();
  for (int i = 0; i < Count(); ++i) {
    if (TSeSkinObject* child = Child(i)) child->AligningAll();
  }
}
