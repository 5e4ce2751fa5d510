#pragma once
// The simulated cable: a pty pair whose slave end is reached through a
// symlink (what Wine is told is the COM port). We keep the slave open
// ourselves, so the client may open and close it as often as it likes
// without the pair hanging up, and we watch the slave's inode to see those
// opens and closes.
#include <optional>
#include <string>
#include <vector>

#include "tools/phone-sim/unique_fd.h"

namespace orva::sim {

enum class PortEvent { Opened, Closed };

class PtyLink {
public:
    static std::optional<PtyLink> create(const std::string& link_path, std::string& error);

    PtyLink(PtyLink&& other) noexcept;
    PtyLink& operator=(PtyLink&&) = delete;
    PtyLink(const PtyLink&) = delete;
    PtyLink& operator=(const PtyLink&) = delete;
    ~PtyLink();  // removes the link if it still points at our slave

    int master() const { return master_.get(); }
    int watch() const { return watch_.get(); }
    const std::string& slave_path() const { return slave_path_; }

    // The open/close notifications waiting now, in order.
    std::vector<PortEvent> read_events();

private:
    PtyLink() = default;
    UniqueFd master_;
    UniqueFd slave_;
    UniqueFd watch_;
    std::string slave_path_;
    std::string link_path_;
};

}  // namespace orva::sim
