#pragma once
// Form resources: the RCDATA resource named after a form's class, in the
// binary component format.
#include <cstdint>
#include <string>
#include <vector>

class TComponent;

std::vector<std::uint8_t> LoadFormResource(const std::wstring& name);
void ReadFormStream(TComponent& root, const std::vector<std::uint8_t>& bytes);
