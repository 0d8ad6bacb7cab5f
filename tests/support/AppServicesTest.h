#pragma once

#include "support/AppServices.h"
#include "support/EngineTest.h"
#include "support/TemporaryFolder.h"

/// The application layer's services without the boot, in the release flavour, on a temporary data folder.
class AppServicesTest : protected WithTemporaryFolder, public EngineTest
{
protected:
    explicit AppServicesTest(bool editor = false) : EngineTest({.DataFolder = m_folder.Path(), .Editor = editor}) {}

    /// Every analytics event so far, one JSON object a line.
    std::string AnalyticsEvents() const { return m_folder.Read("logs/analytics.jsonl"); }

private:
    AppServices m_services;
};
