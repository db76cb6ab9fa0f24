// One run of the whole program for the window tests: both windows, the
// settings in a store of the test's own, the design files and the data
// sheet; the settings taken at start and kept at the end, as main() does.
#pragma once

#include <QSettings>
#include <QString>
#include <memory>

#include "calculator_window.h"
#include "data_sheet.h"
#include "design_files.h"
#include "designer_window.h"
#include "settings.h"
#include "state.h"

namespace uitest {

struct Session {
    explicit Session(const QString& ini) : store(ini, QSettings::IniFormat), settings(store)
    {
        planetovka::ResetGlobal();
        calculator = std::make_unique<planetovka::TForm1>();
        designer = std::make_unique<planetovka::TForm2>();
        files = std::make_unique<planetovka::DesignFiles>(*calculator, *designer, settings);
        sheet = std::make_unique<planetovka::DataSheet>(*calculator, *designer, *files);
        files->TakeSettings();
    }
    ~Session()
    {
        files->KeepSettings();
        sheet.reset();
        files.reset();
        designer.reset();
        calculator.reset();
    }
    QSettings store;
    planetovka::Settings settings;
    std::unique_ptr<planetovka::TForm1> calculator;
    std::unique_ptr<planetovka::TForm2> designer;
    std::unique_ptr<planetovka::DesignFiles> files;
    std::unique_ptr<planetovka::DataSheet> sheet;
};

}  // namespace uitest
