#pragma once
#include "httptestserver.h"

// What a network that asks for a login first (a hotel's, an office's) answers every address with: its
// login page under status 200, served as text/html, or without a type.
HttpTestServer::Reply loginPage(bool servedAsHtml = true);
