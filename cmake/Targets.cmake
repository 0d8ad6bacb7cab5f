# The shapes that this project's targets come in.

# One set of flags and libraries for all targets, so that they can share one precompiled header.
add_library(common INTERFACE)
target_include_directories(common INTERFACE ${PROJECT_SOURCE_DIR}/src ${PROJECT_BINARY_DIR}/generated)
target_compile_definitions(common INTERFACE GLM_FORCE_CTOR_INIT)
target_link_libraries(common INTERFACE
    glm::glm fmt::fmt nlohmann_json::nlohmann_json OpenSSL::Crypto Freetype::Freetype PkgConfig::Graphics)

set(everyday_headers
    <algorithm> <array> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <limits> <map> <memory>
    <numeric> <optional> <ranges> <set> <span> <stdexcept> <string> <string_view> <unordered_map> <unordered_set>
    <utility> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# A target that exists only to own a precompiled header.
function(add_precompiled_header name)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/generated/${name}.cpp)
    target_link_libraries(${name} PRIVATE common)
    target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

add_precompiled_header(precompiled ${everyday_headers})
add_precompiled_header(precompiled_for_tests ${everyday_headers} <gtest/gtest.h>)
target_link_libraries(precompiled_for_tests PRIVATE GTest::gmock)

# Every source file in and below the given folders.
function(find_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Object libraries, because a component that only stored templates name would be dropped from an archive.
function(add_floor name)
    add_library(${name} OBJECT ${ARGN} ${PROJECT_BINARY_DIR}/generated/precompiled.cpp)
    target_link_libraries(${name} PUBLIC common)
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

set(floors engine core game view app)

# Links a program with the floors from the ground up to `top`.
function(link_floors target top)
    list(FIND floors ${top} index)
    math(EXPR count "${index} + 1")
    list(SUBLIST floors 0 ${count} needed)
    target_link_libraries(${target} PRIVATE ${needed})
endfunction()

function(add_program name)
    add_executable(${name} ${ARGN})
    link_floors(${name} app)
    target_link_libraries(${name} PRIVATE CLI11::CLI11)
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()
