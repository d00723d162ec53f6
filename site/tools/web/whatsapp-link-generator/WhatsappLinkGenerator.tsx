import { useState } from "react";
import { CopyButton, FieldGroup, TextArea, TextInput, ToolSection } from "../../../frame/widgets";
import { cleanPhoneNumber, whatsappLink } from "./whatsappLink";
import "../web.css";

export default function WhatsappLinkGenerator() {
  const [phone, setPhone] = useState("");
  const [message, setMessage] = useState("");
  const digits = cleanPhoneNumber(phone);
  const link = whatsappLink(phone, message);

  return (
    <div className="tool-stack">
      <ToolSection label="Phone Number">
        <FieldGroup label="Phone Number with Country Code *">
          <TextInput
            type="tel"
            value={phone}
            placeholder="e.g. +1 555 123 4567 or 15551234567"
            onValueChange={setPhone}
          />
        </FieldGroup>
        {digits !== "" && <p className="web-cleaned">Cleaned number: {digits}</p>}
      </ToolSection>

      <ToolSection label="Pre-filled Message (Optional)">
        <TextArea
          rows={4}
          value={message}
          placeholder="e.g. Hi! I'm interested in your services."
          aria-label="Pre-filled Message (Optional)"
          onValueChange={setMessage}
        />
      </ToolSection>

      {link === undefined ? (
        <p className="web-note">Enter a phone number to generate the WhatsApp link.</p>
      ) : (
        <ToolSection label="Generated Link">
          <div className="result-display web-link">{link}</div>
          <div className="web-link-actions">
            <CopyButton text={link} showCopied>
              Copy Link
            </CopyButton>
            {/* A link rather than window.open(): the app window hands the user's click on a new-window link
                to an outside address to the user's browser, while a window opened by script goes nowhere. */}
            <a className="btn btn-sm web-whatsapp-open" href={link} target="_blank" rel="noopener noreferrer">
              Open in WhatsApp
            </a>
          </div>
        </ToolSection>
      )}
    </div>
  );
}
