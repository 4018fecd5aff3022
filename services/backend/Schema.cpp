/*
 * Holds the table layout of the back end as one SQL batch. Other code leans on its keys and
 * defaults: a new player needs only ids and a name, the unique pair in event_times lets a repeated
 * finish update the stored row, and the key of awards stops a second claim for the same event.
 */
#include "services/backend/Schema.h"

#include "services/backend/Database.h"

namespace backend {

// IF NOT EXISTS skips a table that is already there as a whole, so a column added to the text
// below does not reach an existing database.
void createSchema(Database& db) {
    // AUTOINCREMENT does not reuse the id of a deleted row, so a stored pack_id cannot come to
    // mean a later pack. No foreign keys are declared, so SQLite does not check these references.
    db.exec(R"sql(
CREATE TABLE IF NOT EXISTS players(
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  google_id TEXT NOT NULL,
  mobile_id TEXT NOT NULL,
  name TEXT NOT NULL,
  money INTEGER NOT NULL DEFAULT 0,
  slots INTEGER NOT NULL DEFAULT 1,
  cooldown_until INTEGER NOT NULL DEFAULT 0,
  last_advert_credit INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS drafts(
  player_id INTEGER NOT NULL,
  slot INTEGER NOT NULL,
  name TEXT NOT NULL,
  maps_json TEXT NOT NULL,
  year INTEGER NOT NULL,
  month TEXT NOT NULL,
  PRIMARY KEY(player_id, slot));
CREATE TABLE IF NOT EXISTS draft_maps(
  player_id INTEGER NOT NULL,
  slot INTEGER NOT NULL,
  map_id INTEGER NOT NULL,
  map TEXT NOT NULL,
  dialog TEXT NOT NULL,
  PRIMARY KEY(player_id, slot, map_id));
CREATE TABLE IF NOT EXISTS packs(
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  player_id INTEGER NOT NULL,
  slot INTEGER NOT NULL,
  name TEXT NOT NULL,
  maps_json TEXT NOT NULL,
  year INTEGER NOT NULL,
  month TEXT NOT NULL,
  time INTEGER NOT NULL,
  grade_sum INTEGER NOT NULL DEFAULT 0,
  grade_count INTEGER NOT NULL DEFAULT 0,
  play_count INTEGER NOT NULL DEFAULT 0,
  UNIQUE(player_id, slot));
CREATE TABLE IF NOT EXISTS maps(
  pack_id INTEGER NOT NULL,
  map_id INTEGER NOT NULL,
  map TEXT NOT NULL,
  dialog TEXT NOT NULL,
  PRIMARY KEY(pack_id, map_id));
CREATE TABLE IF NOT EXISTS events(
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  pack_id INTEGER NOT NULL,
  time_start INTEGER NOT NULL,
  time_end INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS event_times(
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  event_id INTEGER NOT NULL,
  player_id INTEGER NOT NULL,
  time REAL NOT NULL,
  UNIQUE(event_id, player_id));
CREATE TABLE IF NOT EXISTS awards(
  event_id INTEGER NOT NULL,
  player_id INTEGER NOT NULL,
  amount INTEGER NOT NULL,
  PRIMARY KEY(event_id, player_id));
CREATE TABLE IF NOT EXISTS chat(
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  sender TEXT NOT NULL,
  text TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS voices(
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  file_id TEXT NOT NULL UNIQUE,
  bot_id INTEGER NOT NULL,
  text TEXT NOT NULL,
  gender TEXT NOT NULL,
  language TEXT NOT NULL);
)sql");
}

}  // namespace backend
