/*
 * Gathers the machine's details once, in the constructor, from system calls and from text files
 * read through LineIn.
 */
#include "engine/platform/DeviceInfo.h"

#include "engine/platform/Files.h"
#include "engine/platform/window/GlWindow.h"

#include <fmt/format.h>

#include <sys/utsname.h>
#include <unistd.h>

namespace Engine
{
namespace
{

/// The rest of the line after the first `marker` in the file.
std::string LineIn(const char* file, std::string_view marker = {})
{
    const std::string text = Files::Read(file).value_or("");
    const std::size_t at = text.find(marker);
    // Without a marker the search matches at 0, which gives the first line.
    if (text.empty() || at == std::string::npos)
        return "n/a";
    const std::size_t start = at + marker.size();
    // On a last line without a newline the count is huge, and substr stops at the end of the text.
    return text.substr(start, text.find('\n', start) - start);
}

} // namespace

DeviceInfo::DeviceInfo()
{
    utsname system{};
    ::uname(&system);
    OperatingSystem = fmt::format("{} {} {}", system.sysname, system.release, system.machine);
    Name = system.nodename;
    Model = LineIn("/sys/devices/virtual/dmi/id/product_name");
    // The machine's own id is not meant to be shown.
    UniqueIdentifier = fmt::format("{:016x}", std::hash<std::string>()("strandvolt" + LineIn("/etc/machine-id")));
    ProcessorType = LineIn("/proc/cpuinfo", "model name\t: ");
    ProcessorCount = static_cast<int>(::sysconf(_SC_NPROCESSORS_ONLN));
    // Bytes shifted down to megabytes: 2097152 pages of 4096 bytes give 8192.
    MemoryMegabytes = static_cast<int>(::sysconf(_SC_PHYS_PAGES) * ::sysconf(_SC_PAGESIZE) >> 20);
    // The graphics fields keep their defaults when no window has a current context.
    if (GlWindow::IsAnyCurrent())
        GlWindow::DescribeDevice(*this);
}

} // namespace Engine
