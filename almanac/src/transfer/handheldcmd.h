// The handheld transfer and the Pocket menu's device commands, over the bound remote interface
// (kev::ActiveSync) and the library table.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "handheld.h"

namespace orvia {

// What the transfer needs of the main window.
class TTransferHost {
 public:
  virtual ~TTransferHost() = default;
  virtual void SetHeartbeatEnabled(bool on) = 0;
  // Input to the main window while the day walk runs.
  virtual void SetInputEnabled(bool on) = 0;
  virtual void ProcessMessages() = 0;
  // The progress window of the year's export: created, shown, updated.
  virtual void ShowProgress(int year, int max) = 0;
  virtual void StepProgress() = 0;
  virtual void FreeProgress() = 0;
  virtual void Repaint() = 0;
  // A close request that arrived during the transfer, carried out at its end.
  virtual void Close() = 0;
  // The program folder with its trailing separator.
  virtual std::string ProgramFolder() = 0;
  // Message boxes without owner; tests replace them.
  virtual void ShowMessageBox(const std::string& text, const std::string& caption, unsigned flags) = 0;
};

// Disables the main window's input for a long command and carries out a close request that
// arrived meanwhile when it ends. One at a time.
class TBusyScope {
 public:
  explicit TBusyScope(TTransferHost& host);
  ~TBusyScope();
  TBusyScope(const TBusyScope&) = delete;
  TBusyScope& operator=(const TBusyScope&) = delete;

 private:
  TTransferHost& host_;
};
bool TransferRunning();
// The main window's close query: true (and the close is remembered) while a transfer runs.
bool DeferCloseDuringTransfer();

// The header's inputs from the settings, the library and the program file's version.
TPocketHeaderInputs ReadPocketHeaderInputs(int year);

// Writes the three cache files: local 1 into the program folder, 0 onto the device.
void ExportCacheFiles(TTransferHost& host, uint8_t local);
void ToVeltranePalm1Click(TTransferHost& host);
void WriteDatatoFiles1Click(TTransferHost& host);

// Starts the companion program on the device.
void LaunchPocketVeltrane1Click(TTransferHost& host);
// Shows the device's version and processor.
void WindowsCEDeviceInfo1Click(TTransferHost& host);
// "Unknown: %d" for types not listed.
std::string ProcessorName(unsigned type);

// The Pocket menu's items as it opens.
struct TPocketMenuState {
  bool DeviceItems = false;  // ToVeltranePalm1, LaunchPocketVeltrane1, WindowsCEDeviceInfo1
  bool WriteDatatoFiles = true;
};
TPocketMenuState Pocket1Click();

}  // namespace orvia
