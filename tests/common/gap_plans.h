#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Frequency list files that name their channels otherwise than the editor's Save would: every
// line in the form Save writes it, but with channels unused within and between the banks, as a
// hand or another tool leaves them. The receiver takes each frequency under the name its line
// carries.
namespace rze::testing {

struct PlanChannel {
    std::string name;      // "L5"
    std::string frequency; // "462.5500"
};

struct GapPlan {
    std::string label;
    std::vector<PlanChannel> channels;
};

// The bank letters in the order of the file's lines.
inline constexpr std::string_view kPlanBanks = "LMH";

// A frequency for each of the 27 channels, all different: L1 461.0250, L2 461.0500, ... H9
// 461.6750.
inline std::string FrequencyOfChannel(const std::string& name) {
    const auto bank = static_cast<int>(kPlanBanks.find(name[0]));
    const int index = bank * 9 + (name[1] - '1');
    const int ten_thousandths = 250 + 250 * index;
    std::string fraction = std::to_string(ten_thousandths);
    fraction.insert(0, 4 - fraction.size(), '0');
    return "461." + fraction;
}

inline std::vector<PlanChannel> ChannelsNamed(const std::vector<std::string>& names) {
    std::vector<PlanChannel> channels;
    for (const auto& name : names) {
        channels.push_back({name, FrequencyOfChannel(name)});
    }
    return channels;
}

// The 27 lines with CR LF: the channels given as "A" lines, the others as Save writes an unused
// channel.
inline std::string PlanFileText(const std::vector<PlanChannel>& channels) {
    std::string text;
    for (const char bank : kPlanBanks) {
        for (char number = '1'; number <= '9'; ++number) {
            const std::string name{bank, number};
            std::string field = "461.0000,U";
            for (const auto& channel : channels) {
                if (channel.name == name) {
                    field = channel.frequency + ",A";
                }
            }
            text += name + ':' + field + "\r\n";
        }
    }
    return text;
}

// Only bank M, with M3 unused; banks L and M with H1 (six channels, which Save writes as M1 to
// M6); L3 and L4 unused in a plan of 20 channels, whose L5 462.5500 is off every licence of
// the tests; and all 27 channels.
inline std::vector<GapPlan> GapPlans() {
    std::vector<PlanChannel> l3_l4_unused =
        ChannelsNamed({"L1", "L2", "L5", "L6", "L7", "L8", "L9", "M1", "M2", "M3",
                       "M4", "M5", "M6", "M7", "M8", "M9", "H1", "H2", "H3", "H4"});
    l3_l4_unused[2].frequency = "462.5500";
    std::vector<std::string> all;
    for (const char bank : kPlanBanks) {
        for (char number = '1'; number <= '9'; ++number) {
            all.push_back({bank, number});
        }
    }
    return {
        {"OnlyBankM", ChannelsNamed({"M1", "M2", "M4"})},
        {"LowBanksAndH1", ChannelsNamed({"L1", "L2", "L3", "M1", "M2", "H1"})},
        {"L3AndL4Unused", l3_l4_unused},
        {"AllChannels", ChannelsNamed(all)},
    };
}

} // namespace rze::testing
