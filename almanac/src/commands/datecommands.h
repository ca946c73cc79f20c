// The date commands: next and previous day, today, jump to a date, the year calendar.
#pragma once

#include "heartbeat.h"

void NextDay1Click(TRecalcHost& host);
void PrevDay1Click(TRecalcHost& host);
void Today1Click(TRecalcHost& host);
void JumptoaDate1Click(TRecalcHost& host);
void CalendarforYear1Click(TRecalcHost& host);
