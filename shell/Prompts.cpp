/*
 * Keeps the installed prompts; prompts() falls back to one QtPrompts made on first use.
 */
#include "shell/Prompts.h"

#include "shell/QtPrompts.h"

namespace {

Prompts* installedPrompts = nullptr;

} // namespace

Prompts& prompts()
{
    static QtPrompts applicationPrompts;
    return installedPrompts ? *installedPrompts : applicationPrompts;
}

void setPrompts(Prompts* prompts)
{
    installedPrompts = prompts;
}
