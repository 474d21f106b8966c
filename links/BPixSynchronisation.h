// The B-Pix run: item classes become folders, items documents and bills of
// materials food rows, reported through the run host like the catering run.
#pragma once

class DBClass;
class LinkRunHost;

void RunBPixSynchronisation(DBClass &session, LinkRunHost &host, bool isUpdateAll, bool &updated);
