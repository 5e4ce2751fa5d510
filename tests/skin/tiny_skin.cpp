/*
 * Builds a small skin in place and writes a plain-text account of any skin. MakeTinySkin clears
 * the source first and adds the bitmaps before the objects whose links name them. It then hands
 * every top-level object the bitmap list and calls AfterLoad, and fills the colour, system colour
 * and font tables last. DescribeSkin reads a source in the same order: the header fields, one line
 * per bitmap with a hash of its pixels, each top-level object's text form, and the three tables
 * saved into one stream.
 */
#include "tests/skin/tiny_skin.h"

#include <sstream>

#include "skin/property_stream.h"
#include "skin/skin_object_classes.h"
#include "skin/skin_source.h"
#include "tests/bitmap/memory_stream.h"

namespace {

// A bitmap of the given size with every pixel set to fill.
std::unique_ptr<TteBitmap> Bitmap(const std::string& name, int w, int h, TteColor fill) {
  auto b = std::make_unique<TteBitmap>();
  b->Name = name;
  b->SetSize(w, h);
  b->Clear(fill);
  return b;
}

TSeLink Link(const std::string& name, TRect r) {
  auto link = std::make_unique<TteBitmapLink>();
  link->Name = name;
  link->SetRect(r);
  return link;
}

// FNV-1a: enough to tell pixel blocks apart in a readable account.
std::uint32_t Hash(const std::uint8_t* bytes, std::size_t size) {
  std::uint32_t h = 2166136261u;
  for (std::size_t i = 0; i < size; ++i) h = (h ^ bytes[i]) * 16777619u;
  return h;
}

// Length prefixes and other control bytes as dots.
std::string Printable(const std::vector<std::uint8_t>& bytes) {
  std::string out;
  for (std::uint8_t b : bytes) out += b >= 0x20 && b < 0x7F ? static_cast<char>(b) : '.';
  return out;
}

}  // namespace

void MakeTinySkin(TSeSkinSource& source) {
  source.Clear();
  source.SkinName = "Tiny";
  source.SkinVersion = "1.0";
  source.Author = "Orva";
  source.AuthorEMail = "skins@orva.example";
  source.AuthorURL = "";

  auto keyed = Bitmap("Top.bmp", 4, 3, 0xFFC0C0C0);
  // The one pixel that differs from the fill. The build test expects a pixel cleared in the
  // extracted picture to come back as this value.
  keyed->SetPixel(0, 0, 0x007F007F);
  keyed->Transparent = true;
  source.Bitmaps().Add(std::move(keyed));
  auto glass = Bitmap("glass.PNG", 2, 2, 0x80FFFFFF);
  glass->AlphaBlend = true;
  source.Bitmaps().Add(std::move(glass));

  auto form = std::make_unique<TSeSkinObject>(nullptr);
  form->SetName("Form");
  form->Kind = skForm;
  form->Color = 0x00E8E8E8;
  form->SetBoundsFields({0, 0, 300, 250});
  auto* top = new TSeBitmapObject(form.get());
  top->SetName("Top");
  top->Align = saTop;
  top->Kind = skCaption;
  top->MarginLeft = 3;
  top->SetBoundsFields({0, 0, 300, 24});
  // The link rectangle covers all 4x3 pixels of Top.bmp.
  top->Bitmap = Link("Top.bmp", {0, 0, 4, 3});
  auto* client = new TSeBitmapSkinObject(form.get());
  client->SetName("Client");
  client->Align = saClient;
  client->Kind = skClient;
  client->Masked = false;  // as loading leaves it
  client->Bitmap = Link("missing.png", {0, 0, 8, 8});
  source.Add(std::move(form));

  auto button = std::make_unique<TSeButtonObject>(nullptr);
  button->SetName("Button");
  button->Font->SetHeight(-13);
  // The two links split the 2x2 glass bitmap into its top row and its bottom row.
  button->Bitmap = Link("glass.PNG", {0, 0, 2, 1});
  button->BitmapHot = Link("glass.PNG", {0, 1, 2, 2});
  source.Add(std::move(button));

  // Every top-level object gets the bitmap list before AfterLoad runs on it, and this happens only
  // once both objects are in the source.
  for (int i = 0; i < source.GetCount(); ++i) {
    source.GetObject(i)->SetBitmaps(&source.Bitmaps());
    source.GetObject(i)->AfterLoad();
  }

  source.Colors().SetColor(ktcWindow, 0x00E8E8E8);
  source.Colors().SetColor(ktcHint, clInfoBk);
  source.SysColors().SetColor(clBtnFace, 0x00DDDDDD);
  TFont caption;
  caption.SetName(L"Verdana");
  caption.SetSize(9);
  caption.SetColor(0x00804020);
  source.Fonts().SetFont(ktfCaptionTextNormal, caption);
}

std::string DescribeSkin(TSeSkinSource& source) {
  std::ostringstream out;
  out << source.SkinName << '|' << source.SkinVersion << '|' << source.Author << '|' << source.AuthorEMail << '|'
      << source.AuthorURL << '\n';
  for (int i = 0; i < source.Bitmaps().Count(); ++i) {
    const TteBitmap& b = *source.Bitmaps().GetImage(i);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(b.Bits());
    // The hash covers 4 bytes per pixel, e.g. 48 bytes for the 4x3 Top.bmp. std::dec afterwards
    // keeps the numbers that follow in decimal.
    out << "bitmap " << b.Name << ' ' << b.Width() << 'x' << b.Height() << " T" << b.Transparent << " A"
        << b.AlphaBlend << " pixels " << std::hex
        << Hash(bytes, 4 * static_cast<std::size_t>(b.Width() * b.Height())) << std::dec << '\n';
  }
  for (int i = 0; i < source.GetCount(); ++i) {
    const TSeSkinObject& o = *source.GetObject(i);
    // The text form shows every property, the children's in hexadecimal.
    out << SaveSkinObjectText(o);
  }
  MemoryStream tables;
  source.Colors().SaveToStream(tables);
  source.SysColors().SaveToStream(tables);
  source.Fonts().SaveToStream(tables);
  // Control bytes show as dots, so all three tables appear on one printable line.
  out << "tables " << Printable(tables.Bytes()) << '\n';
  return out.str();
}
