#pragma once
#include "engine/data/DesignerData.h"

namespace ll {

// The picture manifest, data/art.json: which picture serves each character lookup and
// each possession. Read once and shared by the picture databases and the art controller.
namespace ArtManifest {
constexpr const char* File = "data/art.json";
const DataRecord& Get();
}  // namespace ArtManifest

}  // namespace ll
