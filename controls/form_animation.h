#pragma once
// TTeAnimation: the settings of a form's show animation, a published face
// over the plain record the effect player works from.
#include <string>

#include "toolkit/core/persistent.h"

// How the effect player turns the picture while it plays.
enum TTeEffectRotation { kerNone, kerRotate90, kerRotate180, kerRotate270 };

// The effect name that lets the player choose an effect at random each time.
inline constexpr const char* kRandomEffectKind = "[ RANDOM ] - Random selection";

// What the effect player needs to play one transition.
struct TTeAnimationRecord {
  std::string EffectKind = kRandomEffectKind;
  bool Enabled = false;
  int Resolution = 1;
  int TileCount = 1;
  int Time = 400;  // ms
  TTeEffectRotation Rotation = kerNone;

  friend bool operator==(const TTeAnimationRecord&, const TTeAnimationRecord&) = default;
};

enum TTeDirection { kdNone, kdRotate90, kdRotate180, kdRotate270 };

class TTeAnimation : public TPersistent {
 public:
  TTeAnimation() = default;
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }

  // Read back from the record's rotation.
  TTeDirection Direction() const;
  void SetDirection(TTeDirection value);
  const std::string& EffectKind() const { return record_.EffectKind; }
  void SetEffectKind(const std::string& value) { record_.EffectKind = value; }
  bool Enabled() const { return record_.Enabled; }
  void SetEnabled(bool value) { record_.Enabled = value; }
  int Resolution() const { return record_.Resolution; }
  void SetResolution(int value) { record_.Resolution = value; }
  int TileCount() const { return record_.TileCount; }
  void SetTileCount(int value) { record_.TileCount = value; }
  int Time() const { return record_.Time; }
  void SetTime(int value) { record_.Time = value; }

  const TTeAnimationRecord& Record() const { return record_; }

  void Assign(const TPersistent& source) override;

 private:
  bool EffectKindStored() const { return record_.EffectKind != kRandomEffectKind; }

  TTeAnimationRecord record_;
};
