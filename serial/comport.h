#pragma once
// The updater's only access to the phone: one serial port with blocking,
// time-limited reads, queue handling, the phone protocol and port discovery,
// and the progress bar that the long operations advance.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "serial/phone_link.h"
#include "toolkit/win/handles.h"

class TProgressBar;

// Status codes of Enum_Com_Ports.
enum : int {
  ENUM_COM_OK = 0,
  ENUM_COM_BAD_ARGUMENTS = 1,
  ENUM_COM_NONE = 2,
  ENUM_COM_TOO_MANY = 3,
  ENUM_COM_NO_REGISTRY = 4,
};

class CComport {
 public:
  CComport() = default;
  CComport(const CComport&) = delete;
  CComport& operator=(const CComport&) = delete;

  // Port handling.
  bool Open_Port(const std::string& name);
  void Close_Port();
  bool Setup_Port(std::uint32_t baud);
  bool Read_Port(void* destination, std::uint32_t count, std::uint32_t timeout);
  bool Write_Port(const void* source, std::uint32_t count);
  std::uint32_t Get_InQueue();
  bool Purge_Port();
  void Delay(std::uint32_t ms);
  bool Is_Open() const { return Com_Handle.valid(); }

  // Progress bar.
  bool Set_Progress_Bar(TProgressBar* bar);
  bool Init_Progress(std::int32_t maximum);
  bool Step_Progress(std::int32_t n);

  // Phone protocol (the shared protocol code, run on this port).
  bool Wait_Byte(std::uint8_t expected, std::uint32_t timeout);
  bool Sync_Phone();
  bool Get_National_Code(std::uint8_t& code);
  bool Set_National_Code(std::uint8_t code);
  bool Erase_Flash(std::uint32_t size);
  bool Send_File(std::uint32_t size, const std::uint8_t* data, std::uint32_t block_size,
                 bool checksum);
  bool Send_End();

  // Discovery: polls until the phone answers on a port, which is left open.
  bool Find_Port(std::uint16_t& number);
  // One port of a pass: opened and handshaken; left open only if it answered.
  bool Probe_Port(const std::string& name);

  // This port as the shared protocol code sees it.
  PhonePort& Phone_Link() { return link_; }

  // The open port, owned; closed by Close_Port, the next Open_Port, or
  // destruction (the process normally ends before that).
  tk::WinHandle Com_Handle;
  TProgressBar* Progress_Bar = nullptr;

 private:
  // This port as the shared protocol code sees it.
  class Link final : public PhonePort {
   public:
    explicit Link(CComport& port) : port_(port) {}
    bool Read_Port(void* destination, std::uint32_t count, std::uint32_t timeout) override {
      return port_.Read_Port(destination, count, timeout);
    }
    bool Write_Port(const void* source, std::uint32_t count) override {
      return port_.Write_Port(source, count);
    }
    std::uint32_t Get_InQueue() override { return port_.Get_InQueue(); }
    bool Purge_Port() override { return port_.Purge_Port(); }
    void Delay(std::uint32_t ms) override { port_.Delay(ms); }
    void Init_Progress(std::int32_t maximum) override { port_.Init_Progress(maximum); }
    void Step_Progress(std::int32_t n) override { port_.Step_Progress(n); }
    bool Open_Port(const std::string& name) override { return port_.Open_Port(name); }
    void Close_Port() override { port_.Close_Port(); }

   private:
    CComport& port_;
  };

  // Sets the port's time-outs, unless they are set so already.
  bool Apply_Timeouts(std::uint32_t read_ms, std::uint32_t write_ms);
  // What a write of count bytes may take on this line.
  std::uint32_t Write_Timeout(std::uint32_t count) const;

  std::uint32_t line_baud_ = 0;
  std::optional<COMMTIMEOUTS> timeouts_;  // as last set on the open port
  Link link_{*this};
};

// Device name of a port number: "\\.\COM" and the number in decimal.
std::string Com_Device_Name(std::uint16_t number);

int Enum_Com_Ports(std::uint16_t* list, std::uint32_t* count);
bool Com_Port_Usable(std::uint16_t number, std::uint32_t subtype);
bool Is_Com_Name(const std::string& text);
