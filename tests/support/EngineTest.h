#pragma once

#include "engine/runtime/HeadlessHost.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

/// A running engine with no window. An error that is logged and not taken with TakeErrors() fails the test.
class EngineTest : public testing::Test
{
protected:
    explicit EngineTest(Engine::RuntimeOptions options = {}) : m_runtime(m_host, std::move(options))
    {
        Engine::GetSystem<Engine::Log>().MessageLogged.Add(this, &EngineTest::OnMessageLogged);
    }

    ~EngineTest() override { EXPECT_EQ(m_errors, std::vector<std::string>{}) << "errors were logged"; }

    void RunFrames(int count = 1) { m_runtime.RunFrames(count); }
    void RunSeconds(double seconds) { RunFrames(static_cast<int>(std::ceil(seconds / m_host.FrameSeconds))); }

    std::vector<std::string> TakeErrors() { return std::exchange(m_errors, {}); }

    /// Every line so far, of any severity.
    std::vector<std::string> m_logLines;
    std::vector<std::string> m_errors;
    Engine::HeadlessHost m_host;
    Engine::Runtime m_runtime;

private:
    void OnMessageLogged(Engine::LogSeverity severity, const std::string& text)
    {
        m_logLines.push_back(text);
        if (severity >= Engine::LogSeverity::Error)
            m_errors.push_back(text);
    }
};
