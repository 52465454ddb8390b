/*
 * Joins the fields through their accessors into one bracketed, labelled text, with the active flag
 * written as true or false.
 */
#include "games/promotion/AdVerroData.h"

namespace games {

std::string AdVerroData::toString() const
{
    return "[System: " + platform() + ", Active: " + (isActive() ? "true" : "false") + ", Game Title: " + gameTitle() +
           ", Game Type: " + gameType() + ", Game Graphic: " + gameGraphicName() +
           ", Play Button Graphic: " + playButtonGraphicName() + ", Game Link: " + gameUrl() + "]";
}

}  // namespace games
