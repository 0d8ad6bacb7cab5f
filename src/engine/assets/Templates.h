#pragma once

#include "engine/scene/SceneObject.h"

#include <string_view>

// A stored template is a JSON file under assets/ that describes one object and everything below it:
//
//     {
//       "Extends": "Prefabs/Ui/Kit/Button",          // start from another template; children may do so too
//       "Active": true, "Layer": "UI", "Tag": "",
//       "Position": [0, 1, 0], "Rotation": [0, 90, 0], "Scale": 2,
//       "Door": { "Speed": 3, "Hinge": "Frame/Hinge", "Enabled": false },   // any other key names a component
//       "BoxCollider": [{ ... }, { ... }],           // several of one kind
//       "Children": {
//         "Frame": { ... },                          // merged into an inherited child of that name
//         "Face/Label": { ... },                     // reaches an inherited descendant
//         "Badge": null                              // drops an inherited child; a component can be dropped too
//       }
//     }
//
// engine/assets/Fields.h says how field values, references and handlers are written.
namespace Engine
{

/// The template at that resource path, ready for Instantiate and kept for the whole run; null when there is no such
/// file. Its root is named after the file. Throws AssetError, naming file and line, when it is malformed.
SceneObject* FindTemplate(std::string_view path);

/// The same, but a missing file is an AssetError too.
SceneObject& LoadTemplate(std::string_view path);

/// A template from text, for tests and tools; `name` stands for the file's.
SceneObject& ParseTemplate(std::string_view json, std::string_view name = "Template");

} // namespace Engine
