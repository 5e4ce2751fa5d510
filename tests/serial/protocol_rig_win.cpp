// The protocol table's rig on Windows: CComport on COM21 with a bar in a
// window whose positions are recorded; the phone is played on COM22.
#include <optional>

#include "serial/comport.h"
#include "tests/serial/bar_positions.h"
#include "tests/serial/port_pair.h"
#include "tests/serial/protocol_rig.h"
#include "toolkit/win/form.h"
#include "toolkit/win/progress_bar.h"

struct ProtocolRig::Parts {
  FarEnd far_end;
  TForm form;
  TProgressBar bar{nullptr};
  // Emplaced only once the bar has a window handle to record from, so it stays empty when the form
  // gives the bar no handle.
  std::optional<BarPositions> positions;
  CComport port;
  bool open = false;
};

// The far end must exist before anything else is set up. Discard clears what an earlier run left
// on the line. The bar must be accepted as the port's one bar before the port opens on the near
// side.
ProtocolRig::ProtocolRig() : parts_(std::make_unique<Parts>()) {
  Parts& p = *parts_;
  if (!p.far_end.ok()) return;
  p.far_end.Discard();
  p.bar.SetParent(&p.form);
  if (!p.bar.Handle()) return;
  p.positions.emplace(p.bar.Handle());
  p.open = p.port.Set_Progress_Bar(&p.bar) && p.port.Open_Port(kNearPort);
}

ProtocolRig::~ProtocolRig() { parts_->port.Close_Port(); }

bool ProtocolRig::Ready() const { return parts_->far_end.ok() && parts_->open; }

// The reason follows the order of the constructor's checks: a missing far end is reported first,
// otherwise the near port's open failed.
const char* ProtocolRig::Trouble() const {
  return parts_->far_end.ok() ? "COM21 did not open" : "COM22 is missing: run through the pair script";
}

// The protocol functions get the port's Phone_Link, not the CComport itself.
PhonePort& ProtocolRig::Port() { return parts_->port.Phone_Link(); }

FarLine& ProtocolRig::Far() { return parts_->far_end; }

std::vector<int> ProtocolRig::Bar_Positions() const {
  return parts_->positions ? parts_->positions->Positions() : std::vector<int>{};
}

int ProtocolRig::Bar_Max() const { return parts_->bar.Max(); }
