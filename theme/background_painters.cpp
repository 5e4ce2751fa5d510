#include "theme/background_painters.h"

#include <vector>

namespace {

struct PainterEntry {
  const TClassInfo* cls;
  TteDrawControlBackgroundProc painter;
};

std::vector<PainterEntry>& Painters() {
  static std::vector<PainterEntry> list;
  return list;
}

bool StrictlyDescends(const TClassInfo& cls, const TClassInfo& base) { return &cls != &base && cls.InheritsFrom(base); }

}  // namespace

void RegisterDrawControlBackground(const TClassInfo& cls, TteDrawControlBackgroundProc painter) {
  if (painter != nullptr) Painters().push_back({&cls, painter});
}

TteDrawControlBackgroundProc FindDrawControlBackground(const TObject& parent) {
  const PainterEntry* found = nullptr;
  // Newest first, so a class registered again answers with its newest
  // painter; an older entry wins only for a more derived class.
  const auto& list = Painters();
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    if (!parent.InheritsFrom(*it->cls)) continue;
    if (found == nullptr || StrictlyDescends(*it->cls, *found->cls)) found = &*it;
  }
  return found != nullptr ? found->painter : nullptr;
}
