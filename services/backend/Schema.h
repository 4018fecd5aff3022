#pragma once

namespace backend {

class Database;

// Creates the tables that are missing; an existing database keeps its rows.
void createSchema(Database& db);

}  // namespace backend
