/*
 * Takes an action text apart and calls the handlers registered for each verb. `doAction` splits at
 * semicolons, `runPart` at commas, and `run` chooses between the verb's own handlers and the
 * default ones before `callAll` invokes them. Callers with arguments already split can enter at
 * `run`.
 */
#include "host/services/overlays/ActionManager.h"

#include <algorithm>
#include <exception>

namespace host {

// Returns at least one field: empty text gives one empty field, and "a;;b" gives "a", "" and "b".
// `runPart` relies on this when it takes the front field.
std::vector<std::string> ActionManager::split(std::string_view text, char separator)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        const auto end = text.find(separator, start);
        if (end == std::string_view::npos) {
            fields.emplace_back(text.substr(start));
            return fields;
        }
        fields.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
}

void ActionManager::doAction(std::string_view action)
{
    for (const auto& part : split(action, ';')) {
        runPart(part);
    }
}

void ActionManager::runPart(std::string_view part)
{
    // "open,x,y" becomes the verb "open" with arguments "x" and "y". An empty part, as after a
    // trailing semicolon, runs as the empty verb.
    auto fields = split(part, ',');
    const std::string verb = fields.front();
    fields.erase(fields.begin());
    run(verb, fields);
}

void ActionManager::run(const std::string& verb, const Arguments& arguments)
{
    if (!has(verb)) {
        trace_("Unhandled action: " + verb);
        // Both tests matter, because `clear` drops the handlers but leaves `defaultSet_` as it
        // was.
        if (defaultSet_ && has(DEFAULT_VERB)) {
            trace_("Passing to the default handler:");
            // The default hears the part as it was written: verb and arguments with their commas.
            std::string whole = verb;
            // Empty arguments keep their commas, so "fly,1,,2" is rebuilt exactly. Commas inside
            // arguments passed straight to `run` can no longer be told from separators.
            for (const auto& argument : arguments) {
                whole += "," + argument;
            }
            callAll(std::string(DEFAULT_VERB), {whole});
        }
        return;
    }
    callAll(verb, arguments);
}

void ActionManager::callAll(const std::string& verb, const Arguments& arguments)
{
    const auto found = handlers_.find(verb);
    if (found == handlers_.end()) {
        return;
    }
    // A handler unregistered by an earlier one in this pass is still called, and one added now
    // waits for the next call.
    const std::vector<Registration> snapshot = found->second;
    for (const auto& registration : snapshot) {
        try {
            registration.handler(arguments);
        } catch (const std::exception& error) {
            trace_("Action " + verb + " failed: " + error.what());
        }
    }
}

ActionManager::HandlerId ActionManager::registerVerb(const std::string& verb, Handler handler)
{
    if (verb == DEFAULT_VERB) {
        defaultSet_ = true;
    }
    // Ids are shared by all verbs and not reused, even after `clear`, so an old id cannot remove a
    // later registration.
    const HandlerId id = nextId_++;
    handlers_[verb].push_back({id, std::move(handler)});
    return id;
}

void ActionManager::unregisterVerb(const std::string& verb, HandlerId id)
{
    const auto found = handlers_.find(verb);
    if (found == handlers_.end()) {
        return;
    }
    auto& list = found->second;
    const auto at = std::find_if(list.begin(), list.end(), [id](const auto& each) { return each.id == id; });
    if (at != list.end()) {
        list.erase(at);
    }
}

}  // namespace host
