#pragma once

#include "ui/Prelude.h"

/// Lists of cells that are copied from a prototype, and switched off rather than destroyed.
namespace View::Cells
{

/// Appends an inactive copy, which goes last under `parent` or else beside the prototype.
template <typename Cell>
Cell& Add(std::vector<Cell*>& cells, const SceneObject& prototype, Transform* parent = nullptr)
{
    SceneObject& copy = Engine::Instantiate(prototype, parent ? parent : prototype.GetTransform().Parent());
    copy.SetActive(false);
    return *cells.emplace_back(&copy.RequireComponent<Cell>());
}

inline bool IsInUse(const Component* cell)
{
    return cell->Owner().IsActiveSelf();
}

/// Activates the first cell that is free, or a new one.
template <typename Cell>
Cell& Reserve(std::vector<Cell*>& cells, const SceneObject& prototype, Transform* parent = nullptr)
{
    const auto free = std::ranges::find_if_not(cells, IsInUse);
    Cell& cell = free != cells.end() ? **free : Add(cells, prototype, parent);
    cell.Owner().SetActive(true);
    return cell;
}

template <typename Cell>
void ReleaseAll(const std::vector<Cell*>& cells)
{
    for (Cell* cell : cells)
        cell->Owner().SetActive(false);
}

} // namespace View::Cells
