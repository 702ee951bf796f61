#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// The window's texts joined into one sentence as the user's language joins them. The joints are
// the phrases of base/list_of.h, in the same context, so that one translation serves the window
// and the libraries below it.
namespace rze {

class TextJoining {
    Q_DECLARE_TR_FUNCTIONS(TextJoining)

public:
    // The items one after the other, without a last "and": "a, b, c".
    static QString List(const QStringList& items);
    // Clauses that are each a whole phrase: "a; b".
    static QString Clauses(const QStringList& clauses);
};

} // namespace rze
