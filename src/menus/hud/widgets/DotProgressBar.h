#pragma once

#include "ui/Prelude.h"

namespace View
{

/// One dot of a row, with an object for each of its looks.
class DotCell final : public Component
{
public:
    Handle<SceneObject> Empty;
    /// Without one, the current dot looks completed.
    Handle<SceneObject> Highlighted;
    Handle<SceneObject> Completed;

    /// Both count from 1.
    void Show(int number, int currentNumber) const;

    void Describe(Fields& fields) override;
};

/// A row of dots: the rounds of a room, or the charges of a skill.
class DotProgressBar final : public Component
{
public:
    /// Its copies go beside it.
    Handle<SceneObject> DotCellPrototype;

    void Reconstruct(int numTotal, int highlightedUpToNumber);

    void Describe(Fields& fields) override;

private:
    std::vector<DotCell*> m_dotCells;
};

} // namespace View
