#pragma once
#include "engine/data/DesignerData.h"

namespace ll {

// The picture manifest, data/art.json: which picture serves each character lookup and
// each possession. Read once and shared by the picture databases and the art controller.
namespace ArtManifest {
constexpr const char* File = "data/art.json";
// Read and checked at the first call and kept to the end of the process.
const DataRecord& Get();
// Reads and checks the file afresh: what Get would keep, or DataError naming what is wrong.
DataRecord Read();
// A picture of the interface section: a top-level one ("logo"), or one of a group ("tabs", "work").
std::string InterfacePicture(const std::string& name);
std::string InterfacePicture(const std::string& group, const std::string& name);
}  // namespace ArtManifest

}  // namespace ll
