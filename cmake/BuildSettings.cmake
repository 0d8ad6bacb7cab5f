# Writes the source file that holds the build settings. Each comes from the environment when it is set there, else
# from the user's build-settings.env. A secret that the file lacks is made up once and never changed, so that every
# later build, from any clone, still reads the same saves. No message here may show a value.
#
# Usage: cmake -DOUTPUT=<file> -P BuildSettings.cmake

cmake_minimum_required(VERSION 3.25)

if(NOT "$ENV{XDG_CONFIG_HOME}" STREQUAL "")
    set(folder "$ENV{XDG_CONFIG_HOME}/strandvolt")
elseif(NOT "$ENV{HOME}" STREQUAL "")
    set(folder "$ENV{HOME}/.config/strandvolt")
else()
    message(FATAL_ERROR "Neither XDG_CONFIG_HOME nor HOME is set, so the build settings have nowhere to live.")
endif()
set(settings "${folder}/build-settings.env")

file(MAKE_DIRECTORY "${folder}")
file(LOCK "${folder}" DIRECTORY TIMEOUT 60)
if(NOT EXISTS "${settings}")
    file(TOUCH "${settings}")
    file(CHMOD "${settings}" PERMISSIONS OWNER_READ OWNER_WRITE)
    file(APPEND "${settings}" "# Strandvolt's build settings. Keep this file: saves cannot be read without its key.")
endif()

# Sets `name` from the environment or the file. `digits` is the length of a made-up value, or 0 for none.
function(read_setting name digits pattern form)
    file(READ "${settings}" stored)
    set(source "${settings}")
    set(value "")
    if("\n${stored}" MATCHES "\n${name}=([^\r\n]*)")
        set(value "${CMAKE_MATCH_1}")
    elseif("\n${stored}" MATCHES "\n[^#\n]*${name}")
        # Passing over the line would make up a new secret in place of the one that was meant.
        message(FATAL_ERROR "The line of ${name} in ${settings} must read ${name}=<value>, with no blanks.")
    elseif(digits GREATER 0)
        file(READ /dev/urandom random LIMIT 32 HEX)
        string(SUBSTRING "${random}" 0 ${digits} value)
        if(NOT stored MATCHES "\n$")
            file(APPEND "${settings}" "\n")
        endif()
        file(APPEND "${settings}" "${name}=${value}\n")
    endif()
    if(NOT "$ENV{${name}}" STREQUAL "")
        set(source "the environment")
        set(value "$ENV{${name}}")
    endif()

    string(LENGTH "${value}" length)
    if(NOT value MATCHES "^${pattern}$" OR (digits GREATER 0 AND NOT length EQUAL digits))
        message(FATAL_ERROR "${name} in ${source} must be ${form}.")
    endif()
    set(${name} "${value}" PARENT_SCOPE)
endfunction()

set(address "(https?://[-A-Za-z0-9._~:/?#@!$&()*+,=%]+)?")
read_setting(STRANDVOLT_STORAGE_KEY 32 "[0-9a-fA-F]+" "32 hexadecimal digits")
read_setting(STRANDVOLT_STORAGE_IV 32 "[0-9a-fA-F]+" "32 hexadecimal digits")
read_setting(STRANDVOLT_AD_KEY_DEVELOPMENT 9 "[0-9a-f]+" "9 lower-case hexadecimal digits")
read_setting(STRANDVOLT_AD_KEY_RELEASE 9 "[0-9a-f]+" "9 lower-case hexadecimal digits")
read_setting(STRANDVOLT_ATTRIBUTION_TOKEN 12 "[0-9a-z]+" "12 lower-case letters and digits")
read_setting(STRANDVOLT_TERMS_URL 0 "${address}" "an http or https address")
read_setting(STRANDVOLT_PRIVACY_URL 0 "${address}" "an http or https address")

configure_file("${CMAKE_CURRENT_LIST_DIR}/BuildSettings.cpp.in" "${OUTPUT}" @ONLY FILE_PERMISSIONS OWNER_READ OWNER_WRITE)
