#pragma once

// The kinds of marks a channel row can carry. Each has a tint of its own and a symbol of its
// own, so that the kinds are told apart without telling colours apart.
namespace rze {

// In the order in which their symbols stand in a cell, left to right. A new kind is one more
// enumerator here (and in kRowMarkKindCount and Tinting below), with its tint in
// row_mark_colours.cpp and its symbol in row_mark_symbols.cpp; the part that marks rows with
// it calls ChannelGridModel::SetRowMarks with the kind.
enum class RowMarkKind {
    // Pack and Save would drop the row, or write less of it than it holds.
    kWarning,
    // The licence check has a finding on the row's channel.
    kLicence,
    // A comparison found the row's channel different in a file.
    kDifference,
};
inline constexpr int kRowMarkKindCount = 3;

// The kinds one row carries, as bits that a model's data can hold.
class RowMarkKinds {
public:
    constexpr RowMarkKinds() = default;
    static constexpr RowMarkKinds FromBits(int bits) {
        RowMarkKinds kinds;
        kinds.bits_ = bits & ((1 << kRowMarkKindCount) - 1);
        return kinds;
    }

    constexpr int Bits() const { return bits_; }
    constexpr bool Empty() const { return bits_ == 0; }
    constexpr bool Has(RowMarkKind kind) const { return (bits_ & Bit(kind)) != 0; }
    constexpr RowMarkKinds& Add(RowMarkKind kind) {
        bits_ |= Bit(kind);
        return *this;
    }

    // The kind whose tint the row shows when it carries several: a warning before a
    // comparison's difference, which is newer than any licence finding. Only for a set that
    // is not empty.
    constexpr RowMarkKind Tinting() const {
        if (Has(RowMarkKind::kWarning)) {
            return RowMarkKind::kWarning;
        }
        return Has(RowMarkKind::kDifference) ? RowMarkKind::kDifference : RowMarkKind::kLicence;
    }

    constexpr bool operator==(const RowMarkKinds&) const = default;

private:
    static constexpr int Bit(RowMarkKind kind) { return 1 << static_cast<int>(kind); }

    int bits_ = 0;
};

} // namespace rze
