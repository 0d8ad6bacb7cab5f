#pragma once

#include <cstdint>
#include <memory>

namespace Engine
{

/// Something of which the graphics device keeps a copy. The device makes that copy when it first draws the resource,
/// renews it when the revision has moved on, and drops it once the resource is gone. Until then no device is needed.
class GpuResource
{
public:
    const std::shared_ptr<const void>& Identity() const { return m_identity; }
    std::uint32_t Revision() const { return m_revision; }

protected:
    GpuResource() = default;
    GpuResource(const GpuResource&) {}
    ~GpuResource() = default;

    GpuResource& operator=(const GpuResource&) // NOLINT(bugprone-unhandled-self-assignment): nothing is copied
    {
        MarkChanged();
        return *this;
    }

    void MarkChanged() { ++m_revision; }

private:
    std::shared_ptr<const void> m_identity = std::make_shared<char>();
    std::uint32_t m_revision = 1;
};

} // namespace Engine
