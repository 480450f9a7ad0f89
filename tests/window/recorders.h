#pragma once
// Peers that record what a control was told, in order, so that a test can read back the
// sequence a user would have seen.

#include "ui/control.h"
#include "ui/gauge.h"
#include "ui/status_bar.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kv::test {

// Every text the status line is given, and every colour change written as "<red>", "<blue>"
// or "<face>", in one sequence.
class StatusLog : public ui::ControlPeer {
public:
    explicit StatusLog(const ui::StatusBar& bar) : bar_(bar) {}
    void changed(ui::Property property) override;
    std::vector<std::string> events;

private:
    const ui::StatusBar& bar_;
};

class GaugeLog : public ui::ControlPeer {
public:
    explicit GaugeLog(const ui::Gauge& gauge) : gauge_(gauge) {}
    void changed(ui::Property property) override {
        if (property == ui::Property::Progress)
            values.push_back(gauge_.progress());
    }
    std::vector<int> values;

private:
    const ui::Gauge& gauge_;
};

// Calls `report` with the property for every change of any control it is set on.
class PropertyLog : public ui::ControlPeer {
public:
    explicit PropertyLog(std::function<void(ui::Property)> report) : report_(std::move(report)) {}
    void changed(ui::Property property) override { report_(property); }

private:
    std::function<void(ui::Property)> report_;
};

// Installs a recording peer on a control and hands it back.
template <class Log, class Control, class... Args> Log& Record(Control& control, Args&&... args) {
    auto log = std::make_unique<Log>(std::forward<Args>(args)...);
    Log& ref = *log;
    control.setPeer(std::move(log));
    return ref;
}

inline StatusLog& RecordStatus(ui::StatusBar& bar) {
    return Record<StatusLog>(bar, bar);
}
inline GaugeLog& RecordGauge(ui::Gauge& gauge) {
    return Record<GaugeLog>(gauge, gauge);
}

} // namespace kv::test
