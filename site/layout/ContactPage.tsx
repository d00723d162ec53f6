import { ContactCards } from "./pages/ContactCards";
import { ContactForm } from "./pages/ContactForm";

export default function ContactPage() {
  return (
    <div className="page contact-page">
      <header className="page-intro">
        <h1 className="page-title">
          Contact <span className="gradient-text">Us</span>
        </h1>
        <p className="page-lead">
          Have a question, suggestion, or found a bug? We&apos;d love to hear from you. Fill out the form below and we&apos;ll get
          back to you as soon as possible.
        </p>
      </header>
      <div className="contact-layout">
        <ContactForm />
        <ContactCards />
      </div>
    </div>
  );
}
