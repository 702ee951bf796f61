#include "shell/commands/text_joining.h"

namespace rze {

namespace {

QString Joined(const QStringList& items, const QString& joint) {
    QString text = items.value(0);
    for (qsizetype i = 1; i < items.size(); ++i) {
        // Both at once: an item holding "%2" stays as it is.
        text = joint.arg(text, items[i]);
    }
    return text;
}

} // namespace

QString TextJoining::List(const QStringList& items) {
    return Joined(items, tr("%1, %2"));
}

QString TextJoining::Clauses(const QStringList& clauses) {
    //: Two clauses of one sentence, each a whole phrase.
    return Joined(clauses, tr("%1; %2"));
}

} // namespace rze
