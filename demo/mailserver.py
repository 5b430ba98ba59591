#!/usr/bin/python3
"""The supplier's mail server for the demo: SMTP on 127.0.0.1 with STARTTLS required and AUTH LOGIN,
like the submission server the program talks to in real life. Every mail it receives is kept as an
.eml file and shown on the terminal with its text, the way the manager would read it.

Runs on Debian's python3-aiosmtpd:
    demo/mailserver.py --port 8587 --cert server.pem --key server.key --spool mail \
        --mailbox orders@korvel.example:secret [--mailbox ...]
"""

import argparse
import asyncio
import email
import email.policy
import itertools
import logging
import signal
import ssl
import sys
from datetime import datetime
from pathlib import Path

from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword


class KeepAndShow:
    """Keeps each received message in the spool folder and prints it."""

    def __init__(self, spool: Path, show_text: bool):
        self.spool = spool
        self.show_text = show_text
        self.numbers = itertools.count(1)

    async def handle_DATA(self, server, session, envelope):
        now = datetime.now()
        path = self.spool / f"{now:%Y%m%d-%H%M%S}-{next(self.numbers):03d}.eml"
        path.write_bytes(envelope.original_content or envelope.content)
        self.show(now, envelope, path)
        return "250 2.0.0 Message accepted"

    def show(self, now, envelope, path):
        message = email.message_from_bytes(envelope.content, policy=email.policy.default)
        print(f"\n[mail {now:%H:%M:%S}] from {envelope.mail_from} to {', '.join(envelope.rcpt_tos)}: "
              f"{message['subject'] or '(no subject)'}", flush=True)
        print(f"  From: {message['from'] or '-'}\n  To:   {message['to'] or '-'}\n  kept as {path}", flush=True)
        if not self.show_text:
            return
        part = message.get_body(preferencelist=("plain",))
        if part is None:
            return
        try:
            text = part.get_content()
        except (LookupError, ValueError) as error:
            print(f"  (the text could not be decoded: {error})", flush=True)
            return
        print("  " + "-" * 70)
        for line in text.rstrip().splitlines():
            print("  | " + line)
        print("  " + "-" * 70, flush=True)


def mailbox_checker(mailboxes: dict):
    """Lets in the demo's sender mailboxes with their passwords, nobody else."""

    def authenticate(server, session, envelope, mechanism, auth_data):
        if not isinstance(auth_data, LoginPassword):
            return AuthResult(success=False, handled=False)
        user = auth_data.login.decode("utf-8", "replace")
        password = auth_data.password.decode("utf-8", "replace")
        if mailboxes.get(user) == password:
            print(f"[mail] {user} logged in ({mechanism})", flush=True)
            return AuthResult(success=True, auth_data=user)
        print(f"[mail] refused the login of {user!r} ({mechanism})", flush=True)
        return AuthResult(success=False, handled=False)

    return authenticate


def tls_context(cert: str, key: str) -> ssl.SSLContext:
    context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    context.minimum_version = ssl.TLSVersion.TLSv1_2
    context.load_cert_chain(cert, key)
    return context


async def serve(arguments, mailboxes):
    loop = asyncio.get_running_loop()
    handler = KeepAndShow(Path(arguments.spool), not arguments.quiet)
    context = tls_context(arguments.cert, arguments.key)
    authenticate = mailbox_checker(mailboxes)

    def session():
        # A mail gets in only over TLS and after a login, as on the real server.
        return SMTP(handler, hostname="mail.korvel.example", tls_context=context, require_starttls=True,
                    auth_required=True, auth_require_tls=True, authenticator=authenticate, loop=loop)

    server = await loop.create_server(session, arguments.host, arguments.port)
    stop = asyncio.Event()
    for signal_number in (signal.SIGINT, signal.SIGTERM):
        loop.add_signal_handler(signal_number, stop.set)
    print(f"[mail] listening on {arguments.host}:{arguments.port} (STARTTLS, AUTH LOGIN); "
          f"mails are kept in {arguments.spool}", flush=True)
    await stop.wait()
    server.close()
    await server.wait_closed()


def main():
    parser = argparse.ArgumentParser(description="The demo's SMTP server: keeps and shows what it receives.")
    parser.add_argument("--host", default="127.0.0.1")
    parser.add_argument("--port", type=int, default=8587)
    parser.add_argument("--cert", required=True, help="the server's certificate (PEM)")
    parser.add_argument("--key", required=True, help="the server's private key (PEM)")
    parser.add_argument("--spool", required=True, help="folder for the received mails (.eml)")
    parser.add_argument("--mailbox", action="append", default=[], metavar="USER:PASSWORD",
                        help="a mailbox allowed to log in; may be given more than once")
    parser.add_argument("--quiet", action="store_true", help="show one line per mail, not its text")
    arguments = parser.parse_args()

    mailboxes = {}
    for entry in arguments.mailbox:
        user, separator, password = entry.partition(":")
        if not separator or not user:
            parser.error(f"--mailbox wants USER:PASSWORD, not {entry!r}")
        mailboxes[user] = password
    if not mailboxes:
        parser.error("give at least one --mailbox")
    Path(arguments.spool).mkdir(parents=True, exist_ok=True)
    # The server library warns about its own deprecated names at every login; only its errors matter here.
    logging.getLogger("mail.log").setLevel(logging.ERROR)
    # The terminal may not be set for UTF-8; a letter it cannot show must not stop the server.
    sys.stdout.reconfigure(errors="replace")
    asyncio.run(serve(arguments, mailboxes))


if __name__ == "__main__":
    main()
