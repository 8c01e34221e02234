#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>

namespace skyvale::server {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;

/// Naming the executor spares every operation a virtual call and a few words of memory.
using Executor = asio::io_context::executor_type;
using Socket = asio::basic_stream_socket<asio::ip::tcp, Executor>;
using HttpRequest = http::request<http::string_body>;

} // namespace skyvale::server
