// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/instances.h"

#include <QByteArray>
#include <QHash>
#include <QPointer>
#include <utility>

#include "forms/window.h"

namespace forms {

namespace {

struct Slot {
    Window* (*build)() = nullptr;
    QPointer<Window> instance;
};

QHash<QByteArray, Slot>& definitions()
{
    static QHash<QByteArray, Slot> definitions;
    return definitions;
}

Window* loading = nullptr;

}  // namespace

void defineWindow(const char* name, Window* (*build)())
{
    definitions()[name].build = build;
}

Window* loadingWindow()
{
    return loading;
}

Window* window(const char* name)
{
    Slot& slot = definitions()[name];
    if (!slot.instance) {
        if (!slot.build)
            qFatal("no window %s", name);
        // The slot holds the window before its load runs, so that the load
        // and whatever it waits for reach this same instance.
        slot.instance = slot.build();
        Window* const outer = std::exchange(loading, slot.instance.data());
        slot.instance->onLoad();
        loading = outer;
    }
    return slot.instance;
}

}  // namespace forms
