#pragma once

#include "core/Prelude.h"

#include <functional>

/// Searches give null when they find nothing. "Every descendant" is depth first, inactive ones included.
namespace App::TransformExtensions
{

/// Whether the first goes before the second.
using Sorter = std::function<bool(const Transform*, const Transform*)>;

std::vector<Transform*> GetChildren(const Transform& self, bool recursive);
void AddChildrenToListRecursively(std::vector<Transform*>& list, const Transform& parent);

/// By name, whatever the letter case.
bool SortAlphabetically(const Transform* a, const Transform* b);
std::vector<Transform*> GetChildrenSorted(const Transform& self, const Sorter& sorter = SortAlphabetically);
/// In alphabetical order.
Transform* GetChildByIndex(const Transform& self, int index);

/// Of the active subtree.
int GetRecursiveChildCount(const Transform& self);
std::vector<Transform*> GetSiblings(const Transform& self);
Transform& GetTopmostParent(Transform& self);
bool IsSiblingOf(const Transform& self, const Transform& other);

// The recursive ones look at `self` and its active descendants.
Transform* FindChildRecursively(Transform& self, std::string_view name);
Transform* FindChildWithTag(const Transform& self, std::string_view tag);
Transform* FindChildWithTagRecursively(Transform& self, std::string_view tag);

Transform* FindChildRegex(const Transform& self, const std::string& pattern, bool recursive);
/// An earlier pattern wins over an earlier child.
Transform* FindChildRegex(const Transform& self, std::span<const std::string> patterns, bool recursive);

void SetParentAndMaintainLocalTm(Transform& self, Transform* parent);
void SetWorldScale(Transform& self, const Vector3& scale);
void CopyFrom(Transform& self, const Transform& other, bool localSpace);
void ScaleBy(Transform& self, const Vector3& scaleBy);
void ScaleBy(Transform& self, float scaleBy);
void ScaleAroundRelative(Transform& self, const Vector3& pivot, const Vector3& scaleFactor);

void DestroyChildren(const Transform& self);
/// The deepest first.
void DestroyChildrenImmediate(const Transform& self);

} // namespace App::TransformExtensions
